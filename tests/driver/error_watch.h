#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

// Keeps the errors and exceptions that are logged, on any thread, until they are judged.
class ErrorWatch {
 public:
  ErrorWatch();
  ~ErrorWatch();

  void Allow(std::string text) { allowed.push_back(std::move(text)); }
  // Throws a LineError for the first one since the last call that contains no allowed text.
  void Judge();

 private:
  std::vector<std::string> allowed;
  std::mutex mutex;
  std::vector<std::string> errors;
  Log::ListenerId listener;
};
