/*
 * Gives tests real HTTP and UDP peers on the loopback interface. The web server has no thread:
 * Serve accepts newcomers, collects their bytes and sends an answer once a request is whole and
 * respond supplies one. The UDP server waits for one datagram in its own thread, which Received
 * and the destructor join.
 */
#include "support/loopback.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cstdlib>
#include <stdexcept>

namespace {

Descriptor Bind(int type) {
  Descriptor bound(socket(AF_INET, type | SOCK_CLOEXEC, 0));
  // The port stays zero, which lets the system choose a free one; PortOf reads it back.
  const sockaddr_in anyPort{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (bind(bound.Get(), reinterpret_cast<const sockaddr*>(&anyPort), sizeof anyPort) != 0) {
    throw std::runtime_error("Cannot open a port on the loopback interface");
  }
  return bound;
}

int PortOf(const Descriptor& socket) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

bool IsWhole(const std::string& request) {
  const std::string lengthHeader = "Content-Length: ";
  const size_t headersEnd = request.find("\r\n\r\n");
  if (headersEnd == request.npos) return false;
  const size_t length = request.find(lengthHeader);
  // Without the header, find gives npos, which is not below headersEnd, so the body counts as
  // empty; a match inside the body is ignored the same way. With headersEnd at 60 and a length of
  // 5, a request is whole from 69 bytes.
  const size_t bodySize = length < headersEnd ? std::stoul(request.substr(length + lengthHeader.size())) : 0;
  return request.size() >= headersEnd + 4 + bodySize;
}

}  // namespace

std::string LoopbackWebServer::Answer(int code, const std::string& body, const std::string& headerLines) {
  // Each header line passed in must bring its own \r\n, since the one after them here is the blank
  // line that ends the headers.
  return fmt::format("HTTP/1.1 {} Reason\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", code, body.size(),
                     headerLines, body);
}

LoopbackWebServer::LoopbackWebServer() : listener(Bind(SOCK_STREAM | SOCK_NONBLOCK)) {
  setenv("no_proxy", "127.0.0.1", 1);
  listen(listener.Get(), SOMAXCONN);
}

std::string LoopbackWebServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", PortOf(listener), path);
}

void LoopbackWebServer::Serve() {
  pollfd newcomer{.fd = listener.Get(), .events = POLLIN};
  poll(&newcomer, 1, 1);
  while (Descriptor accepted{accept(listener.Get(), nullptr, nullptr)}) connections.push_back({std::move(accepted)});

  std::erase_if(connections, [this](Connection& connection) {
    char block[4096];
    for (ssize_t count; (count = recv(connection.socket.Get(), block, sizeof block, MSG_DONTWAIT)) > 0;) {
      connection.received.append(block, count);
    }
    const std::optional<std::string> answer =
        IsWhole(connection.received) ? respond(connection.received) : std::nullopt;
    if (!answer) return false;
    answered.push_back(connection.received);
    // MSG_NOSIGNAL turns a peer that has hung up into an error instead of a SIGPIPE, which by
    // default would end the test process.
    send(connection.socket.Get(), answer->data(), answer->size(), MSG_NOSIGNAL);
    return true;
  });
}

LoopbackUdpServer::LoopbackUdpServer(std::optional<ByteArray> answer) : socket(Bind(SOCK_DGRAM)) {
  thread = std::thread([this, answer = std::move(answer)] {
    sockaddr peer{};
    socklen_t size = sizeof peer;
    uint8_t block[1024];
    const ssize_t count = recvfrom(socket.Get(), block, sizeof block, 0, &peer, &size);
    if (count <= 0) return;
    received.assign(block, block + count);
    if (answer) sendto(socket.Get(), answer->data(), answer->size(), 0, &peer, size);
  });
}

LoopbackUdpServer::~LoopbackUdpServer() {
  shutdown(socket.Get(), SHUT_RD);  // wakes a thread that is still waiting
  Received();
}

int LoopbackUdpServer::Port() const { return PortOf(socket); }

const ByteArray& LoopbackUdpServer::Received() {
  // Joining orders the thread's write to received before the caller's read; a later call finds
  // nothing to join and returns at once. The destructor comes through here too, because destroying
  // a joinable std::thread ends the program.
  if (thread.joinable()) thread.join();
  return received;
}
