#pragma once

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/platform/descriptor.h"

// A web server on this machine. It works only inside Serve, so a test decides when answers come.
class LoopbackWebServer {
 public:
  static std::string Answer(int code, const std::string& body = "", const std::string& headerLines = "");

  LoopbackWebServer();

  std::string Url(const std::string& path = "/") const;
  void Serve();  // takes what has arrived and answers each whole request; waits a moment when there is nothing

  // From a request as it was sent to the bytes to send back. With none, it is asked again in the next Serve.
  std::function<std::optional<std::string>(const std::string& request)> respond;
  std::vector<std::string> answered;  // the requests

 private:
  struct Connection {
    Descriptor socket;
    std::string received;
  };

  Descriptor listener;
  std::vector<Connection> connections;
};

// Answers one UDP message on this machine, from a thread of its own.
class LoopbackUdpServer {
 public:
  explicit LoopbackUdpServer(std::optional<ByteArray> answer);  // none for a server that stays silent
  ~LoopbackUdpServer();

  int Port() const;
  const ByteArray& Received();  // waits for the message

 private:
  Descriptor socket;
  ByteArray received;
  std::thread thread;
};
