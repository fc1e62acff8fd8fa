#include "engine/services/http/HttpTestServer_test.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/MainThreadQueue.h"

namespace engine::test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPollMs = 20;
constexpr auto kReadLimit = std::chrono::seconds(2);
constexpr size_t kMaxRequestHead = 64 * 1024;

// A proxy from the environment must not stand between the client and the loopback server.
[[maybe_unused]] const bool kLoopbackWithoutProxy = setenv("no_proxy", "127.0.0.1", 1) == 0;

// A TCP socket bound to 127.0.0.1 on a port the system picks; returns the port.
int BindLoopback(int& socketFd) {
  socketFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socketFd < 0) throw std::runtime_error("test server: no socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(socketFd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("test server: cannot bind 127.0.0.1");
  return ntohs(address.sin_port);
}

bool WaitReadable(int fd, int timeoutMs) {
  pollfd entry{fd, POLLIN, 0};
  return poll(&entry, 1, timeoutMs) > 0;
}

std::string LoopbackUrl(int port, std::string_view target) {
  return "http://127.0.0.1:" + std::to_string(port) + std::string(target);
}

// The request head, read until its blank line or until the client stops sending.
std::string ReadRequestHead(int connection) {
  std::string head;
  const auto deadline = Clock::now() + kReadLimit;
  char buffer[4096];
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < kMaxRequestHead && Clock::now() < deadline) {
    if (!WaitReadable(connection, kPollMs)) continue;
    const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    head.append(buffer, static_cast<size_t>(got));
  }
  return head;
}

// "GET /path HTTP/1.1" gives "/path".
std::string_view Target(std::string_view head) {
  const size_t start = head.find(' ');
  if (start == std::string_view::npos) return {};
  const size_t end = head.find(' ', start + 1);
  return head.substr(start + 1, end == std::string_view::npos ? std::string_view::npos : end - start - 1);
}

void SendAll(int connection, std::string_view text) {
  while (!text.empty()) {
    const ssize_t sent = send(connection, text.data(), text.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    text.remove_prefix(static_cast<size_t>(sent));
  }
}

}  // namespace

HttpTestServer::HttpTestServer(Reply reply) : reply_(std::move(reply)) {
  port_ = BindLoopback(listener_);
  if (listen(listener_, 16) != 0) throw std::runtime_error("test server: cannot listen");
  thread_ = std::thread([this] { Serve(); });
}

HttpTestServer::~HttpTestServer() {
  stop_ = true;
  thread_.join();
  for (int connection : held_) close(connection);
  close(listener_);
}

std::string HttpTestServer::Url(std::string_view target) const { return LoopbackUrl(port_, target); }

void HttpTestServer::Serve() {
  const auto deadline = Clock::now() + kLifetime;
  while (!stop_ && Clock::now() < deadline) {
    if (!WaitReadable(listener_, kPollMs)) continue;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0) Respond(connection);
  }
}

void HttpTestServer::Respond(int connection) {
  const std::string head = ReadRequestHead(connection);
  const std::optional<std::string> answer = reply_(Target(head));
  if (!answer) {
    held_.push_back(connection);
    return;
  }
  SendAll(connection, *answer);
  shutdown(connection, SHUT_WR);
  close(connection);
}

RefusingPort::RefusingPort() { port_ = BindLoopback(socket_); }

RefusingPort::~RefusingPort() { close(socket_); }

std::string RefusingPort::Url() const { return LoopbackUrl(port_, "/"); }

std::string Answer(std::string_view statusLine, const std::vector<std::string>& fields) {
  std::string text(statusLine);
  text += "\r\n";
  for (const std::string& field : fields) text += field + "\r\n";
  return text + "Content-Length: 0\r\nConnection: close\r\n\r\n";
}

bool DrainUntil(MainThreadQueue& queue, const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  while (true) {
    queue.Drain();
    if (done()) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace engine::test
