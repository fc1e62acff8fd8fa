#pragma once
// The clock a headless run's stand-ins count their answer times in: the engine's frame clock
// instead of real seconds. Headless frames run far faster than real time, so a latency in real
// seconds would answer after a different number of frames on every run; counted here, a
// stand-in answers in the same frame of every run of the same script.
//
// The engine moves the clock on after each frame (Advance, main thread). Before Advance returns,
// every job whose answer time has come has run on its service's own thread, so what it handed
// to the main thread is there for the next frame. A window has no answer clock: its stand-ins
// wait their latencies in real time.
#include <mutex>
#include <vector>

namespace engine {

class ServiceThread;

class AnswerClock {
 public:
  AnswerClock() = default;
  AnswerClock(const AnswerClock&) = delete;
  AnswerClock& operator=(const AnswerClock&) = delete;

  // Seconds the frames have counted so far.
  double now() const;
  // Counts `seconds` more and runs, on their threads, the jobs due by then (also those that a
  // job it ran handed to another service with no time left to wait).
  void Advance(double seconds);

 private:
  friend class ServiceThread;
  void Join(ServiceThread& thread);
  void Leave(ServiceThread& thread);

  mutable std::mutex mutex_;
  double now_ = 0;
  std::vector<ServiceThread*> threads_;
};

}  // namespace engine
