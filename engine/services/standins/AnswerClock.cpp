#include "engine/services/standins/AnswerClock.h"

#include <algorithm>

#include "engine/services/standins/ServiceThread.h"

namespace engine {

double AnswerClock::now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

void AnswerClock::Advance(double seconds) {
  std::vector<ServiceThread*> threads;
  {
    std::lock_guard lock(mutex_);
    now_ += seconds;
    threads = threads_;
  }
  // A job may hand work to another service; settle until none has a due job left.
  for (bool ran = true; ran;) {
    ran = false;
    for (ServiceThread* thread : threads) ran = thread->RunDue() || ran;
  }
}

void AnswerClock::Join(ServiceThread& thread) {
  std::lock_guard lock(mutex_);
  threads_.push_back(&thread);
}

void AnswerClock::Leave(ServiceThread& thread) {
  std::lock_guard lock(mutex_);
  std::erase(threads_, &thread);
}

}  // namespace engine
