#pragma once
// Test support: work run in a forked child process that is killed part way through, as by a
// crash. The child reports each step it finished through a pipe, so the parent knows what
// the child saw done before it died.
//
//   engine::testing::ForkedChild child([&](const auto& report) {
//     for (int step = 1;; ++step) { Save(step); report(step); }
//   });
//   child.WaitFor(300);
//   const int done = child.Kill();  // every step up to `done` must have lasted
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace engine::testing {

class ForkedChild {
 public:
  using Report = std::function<void(int step)>;

  // The child runs `work` and ends without running any destructor of the parent's state.
  explicit ForkedChild(const std::function<void(const Report&)>& work) {
    if (pipe(reports_) != 0) {
      ADD_FAILURE() << "cannot make a pipe";
      return;
    }
    pid_ = fork();
    if (pid_ == 0) {
      close(reports_[0]);
      work([this](int step) {
        if (write(reports_[1], &step, sizeof step) != sizeof step) _exit(2);
      });
      _exit(0);
    }
    close(reports_[1]);
    if (pid_ < 0) ADD_FAILURE() << "cannot fork";
  }
  ~ForkedChild() {
    if (pid_ > 0 && !ended_) Kill();
    close(reports_[0]);
  }
  ForkedChild(const ForkedChild&) = delete;
  ForkedChild& operator=(const ForkedChild&) = delete;

  // Waits until the child has reported `step` (or has ended); returns the last step reported.
  int WaitFor(int step) {
    while (last_ < step && ReadReport()) {
    }
    return last_;
  }

  // Kills the child, then collects it as below; returns the last step reported.
  int Kill() {
    if (pid_ > 0 && !ended_) kill(pid_, SIGKILL);
    return Collect();
  }

  // Waits for a child that kills itself, takes the reports it made until then and checks
  // that a kill ended it; returns the last step reported.
  int Collect() {
    if (pid_ <= 0 || ended_) return last_;
    while (ReadReport()) {
    }
    int status = 0;
    EXPECT_EQ(waitpid(pid_, &status, 0), pid_);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself: " << status;
    ended_ = true;
    return last_;
  }

 private:
  bool ReadReport() {
    int step = 0;
    if (read(reports_[0], &step, sizeof step) != sizeof step) return false;
    last_ = step;
    return true;
  }

  int reports_[2] = {-1, -1};
  pid_t pid_ = -1;
  int last_ = 0;
  bool ended_ = false;
};

}  // namespace engine::testing
