#include "engine/services/http/CurlHttpClient.h"

#include <exception>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/http/CurlTransfer.h"

namespace engine {
namespace {

// How long the worker sleeps when nothing happens; libcurl wakes it sooner for its own
// time-outs, and Start or shut-down wake it at once.
constexpr int kIdleWaitMs = 1000;

}  // namespace

class CurlHttpClient::Worker {
 public:
  struct Job {
    std::unique_ptr<CurlTransfer> transfer;
    Finished finished;
  };

  Worker() : multi_(curl_multi_init()) {
    if (multi_) thread_ = std::thread([this] { Run(); });
  }

  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    if (multi_) {
      curl_multi_wakeup(multi_);
      thread_.join();
      curl_multi_cleanup(multi_);
    }
  }

  void Add(Job job) {
    if (!multi_)
      return Deliver(job, job.transfer->Failure(HttpFailure::Transfer, "libcurl could not start its transfer engine"));
    {
      std::lock_guard lock(mutex_);
      incoming_.push_back(std::move(job));
    }
    curl_multi_wakeup(multi_);
  }

  static void Deliver(Job& job, HttpResult result) {
    try {
      job.finished(std::move(result));
    } catch (const std::exception& e) {
      Log::Error(std::string("HTTP: could not hand an answer to the main thread: ") + e.what());
    }
  }

 private:
  void Run() {
    while (TakeIncoming()) {
      int stillRunning = 0;
      curl_multi_perform(multi_, &stillRunning);
      FinishDone();
      curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
    }
    CancelAll();
  }

  // Moves newly started requests into libcurl; false once the client shuts down.
  bool TakeIncoming() {
    std::vector<Job> jobs;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return false;
      jobs.swap(incoming_);
    }
    for (Job& job : jobs) {
      CURL* easy = job.transfer->Easy();
      if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        Deliver(job, job.transfer->Failure(HttpFailure::Transfer, "libcurl refused the transfer"));
        continue;
      }
      running_.emplace(easy, std::move(job));
    }
    return true;
  }

  void FinishDone() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;  // the message dies with the handle's removal
      const CURLcode code = message->data.result;
      auto it = running_.find(easy);
      curl_multi_remove_handle(multi_, easy);
      if (it == running_.end()) continue;
      Job job = std::move(it->second);
      running_.erase(it);
      Deliver(job, job.transfer->Finish(code));
    }
  }

  void CancelAll() {
    for (auto& [easy, job] : running_) {
      curl_multi_remove_handle(multi_, easy);
      Cancel(job);
    }
    running_.clear();
    std::vector<Job> jobs;
    {
      std::lock_guard lock(mutex_);
      jobs.swap(incoming_);
    }
    for (Job& job : jobs) Cancel(job);
  }

  static void Cancel(Job& job) {
    Deliver(job, job.transfer->Failure(HttpFailure::Cancelled, "cancelled, the HTTP client shut down"));
  }

  CURLM* multi_;
  std::thread thread_;
  std::mutex mutex_;
  bool stopping_ = false;         // guarded by mutex_
  std::vector<Job> incoming_;     // guarded by mutex_
  std::map<CURL*, Job> running_;  // worker thread only
};

CurlHttpClient::CurlHttpClient(MainThreadQueue& mainThread)
    : HttpClient(mainThread), worker_(std::make_unique<Worker>()) {}

CurlHttpClient::~CurlHttpClient() = default;

HttpResult CurlHttpClient::GetBlocking(const HttpRequest& request) { return CurlTransfer(request).Perform(); }

void CurlHttpClient::Start(HttpRequest request, Finished finished) {
  Worker::Job job{std::make_unique<CurlTransfer>(request), std::move(finished)};
  if (const auto& failure = job.transfer->SetupFailure()) return Worker::Deliver(job, *failure);
  worker_->Add(std::move(job));
}

}  // namespace engine
