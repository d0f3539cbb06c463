// TestHttpServer.cpp: blocking sockets on one thread; connections are served one at a time.
#include "support/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace nibblewick::testing {
namespace {

std::string Lower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative char values.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Reads the head and a Content-Length body; empty method when the peer closed early.
TestHttpServer::Request ReadRequest(int connection) {
  std::string data;
  char buffer[4096];
  std::size_t headEnd = std::string::npos;
  // TCP may split the head anywhere, even inside the blank line, so the search runs over all data
  // gathered so far.
  while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
    const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0) return {};
    data.append(buffer, static_cast<std::size_t>(n));
  }
  TestHttpServer::Request request;
  std::istringstream head(data.substr(0, headEnd));
  std::string line;
  std::getline(head, line);
  // For "GET /a HTTP/1.1" this stores GET and /a; the version is left unread.
  std::istringstream(line) >> request.method >> request.path;
  while (std::getline(head, line)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string value = line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(' '));
    // Lines are split at \n, which leaves a \r on them, except on the last header: its line ending
    // belongs to the blank-line marker cut off above.
    if (!value.empty() && value.back() == '\r') value.pop_back();
    request.headers[Lower(line.substr(0, colon))] = value;
  }
  const std::size_t length =
      request.headers.count("content-length") ? std::stoul(request.headers["content-length"]) : 0;
  // The last recv may have read past the head, so those bytes start the body and the loop fetches
  // just the remainder.
  request.body = data.substr(headEnd + 4);
  while (request.body.size() < length) {
    const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
    // A peer that closes early leaves a short body, and the request is still returned.
    if (n <= 0) break;
    request.body.append(buffer, static_cast<std::size_t>(n));
  }
  return request;
}

void SendAll(int connection, const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    // send may take part of the text, hence the loop; MSG_NOSIGNAL turns a closed peer into an
    // error return instead of a SIGPIPE that would end the test binary.
    const ssize_t n = send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

}  // namespace

TestHttpServer::TestHttpServer() {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one, which getsockname reads back below.
  address.sin_port = 0;
  bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
  listen(listener_, 16);
  socklen_t length = sizeof address;
  getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  // Started last, since Serve uses the listening socket at once.
  thread_ = std::thread([this] { Serve(); });
}

TestHttpServer::~TestHttpServer() {
  // The flag must be set before the join, or Serve would loop forever; the socket closes after it,
  // when the thread no longer polls it. A reply in progress, with its delay, is finished first.
  stopping_ = true;
  thread_.join();
  close(listener_);
}

std::string TestHttpServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void TestHttpServer::Enqueue(Reply reply) {
  std::lock_guard lock(mutex_);
  replies_.push_back(std::move(reply));
}

std::vector<TestHttpServer::Request> TestHttpServer::Requests() const {
  // The copy is made under the lock, as the server thread may be appending.
  std::lock_guard lock(mutex_);
  return requests_;
}

void TestHttpServer::Serve() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    // The 20 ms timeout lets the loop notice stopping_ when no client connects.
    if (poll(&waiting, 1, 20) <= 0) continue;
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    Answer(connection);
    close(connection);
  }
}

void TestHttpServer::Answer(int connection) {
  Request request = ReadRequest(connection);
  if (request.method.empty()) return;
  Reply reply;
  reply.status = 404;
  {
    std::lock_guard lock(mutex_);
    // Recorded before the answer goes out, so a client that has its reply will find its request in
    // Requests().
    requests_.push_back(request);
    if (!replies_.empty()) {
      reply = std::move(replies_.front());
      replies_.pop_front();
    }
  }
  // A dropped reply has still used up its place in the queue; Serve then closes the connection.
  if (reply.drop) return;
  // The lock is already released, so a long delay doesn't block Enqueue or Requests.
  std::this_thread::sleep_for(reply.delay);
  std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " Scripted\r\nConnection: close\r\n";
  for (const auto& [name, value] : reply.headers) text += name + ": " + value + "\r\n";
  text += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n" + reply.body;
  SendAll(connection, text);
}

}  // namespace nibblewick::testing
