#pragma once
// The thread a stand-in answers on, as the real service's client has its own: jobs run one
// at a time, in the order given, each after the service's answer time. Jobs still waiting
// when the thread stops are cancelled (their cancel part runs on the stopping thread).
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class ServiceThread {
 public:
  explicit ServiceThread(double latencySeconds);
  ~ServiceThread();
  ServiceThread(const ServiceThread&) = delete;
  ServiceThread& operator=(const ServiceThread&) = delete;

  void Run(std::function<void()> job, std::function<void()> cancel = {});

 private:
  struct Job {
    std::function<void()> run;
    std::function<void()> cancel;
  };
  void Loop();

  double latencySeconds_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine
