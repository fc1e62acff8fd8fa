#pragma once
// The thread a stand-in answers on, as the real service's client has its own: jobs run one
// at a time, in the order given, each after the service's answer time. Jobs still waiting
// when the thread stops are cancelled (their cancel part runs on the stopping thread).
//
// Without an answer clock the answer time is real seconds. With one (a headless run) it is the
// clock's seconds, and a job runs only while the clock's Advance waits for it (AnswerClock.h).
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

class AnswerClock;

class ServiceThread {
 public:
  explicit ServiceThread(double latencySeconds, std::shared_ptr<AnswerClock> clock = nullptr);
  ~ServiceThread();
  ServiceThread(const ServiceThread&) = delete;
  ServiceThread& operator=(const ServiceThread&) = delete;

  void Run(std::function<void()> job, std::function<void()> cancel = {});

 private:
  friend class AnswerClock;
  struct Job {
    std::function<void()> run;
    std::function<void()> cancel;
    double queuedAt = 0;  // on the answer clock
  };
  void Loop();
  void RealTimeLoop(std::unique_lock<std::mutex>& lock);
  void ClockLoop(std::unique_lock<std::mutex>& lock);
  // The answer clock's step: lets the jobs due by its time run and waits until they have;
  // true when one ran.
  bool RunDue();
  bool FrontIsDue() const;  // under the lock

  double latencySeconds_;
  std::shared_ptr<AnswerClock> clock_;
  std::mutex mutex_;
  std::condition_variable wake_;  // the worker: a job, a stop, or jobs released
  std::condition_variable idle_;  // the clock's step: the released jobs are done
  std::deque<Job> jobs_;
  bool stopping_ = false;
  bool busy_ = false;  // the worker is running a job
  int jobsRun_ = 0;
  double releasedUpTo_ = -1;  // jobs due by this clock time may run
  double lastDoneAt_ = -1;    // clock time the previous job finished
  std::thread worker_;
};

}  // namespace engine
