#include "desktop/plugin/plugin_host.h"

#include <fstream>
#include <thread>

#include "engine/platform/bridge.h"
#include "engine/scene/task.h"

namespace Plugin {
namespace {

void Send(const std::string& message, const std::optional<std::string>& payload) {
  Bridge::Send("Nimbra", message, payload);
}

void SendNow(const Options::Injection& sent) {
  if (!sent.fromThread) return Send(sent.message, sent.payload);
  // Joined at once, so the bridge is called from another thread but the send is over before this
  // returns.
  std::thread(Send, sent.message, sent.payload).join();
}

// Takes the injection by value, since the coroutine runs on after the caller's object is gone.
Task<> SendLater(Options::Injection sent) {
  co_await RealSeconds(sent.afterSeconds);
  SendNow(sent);
}

}  // namespace

// `options` is declared before the member `folder`, so the path is read before it is moved from.
Host::Host(std::filesystem::path folder) : options(Options::Read(folder / "options.json")), folder(std::move(folder)) {}

bool Host::Fails(const std::string& message) const {
  const auto fault = options.answers.find(message);
  return fault != options.answers.end() && fault->second == Options::Fault::fail;
}

void Host::Answer(const std::string& message, const std::optional<std::string>& payload) const {
  const auto fault = options.answers.find(message);
  if (fault == options.answers.end()) return Send(message, payload);
  switch (fault->second) {
    case Options::Fault::fail:  // the feature has worded it so
      return Send(message, payload);
    case Options::Fault::delay:
      return Inject({.message = message, .payload = payload, .afterSeconds = options.delaySeconds});
    case Options::Fault::drop:
      return;
    case Options::Fault::repeat:
      Send(message, payload);
      return Send(message, payload);
    case Options::Fault::garble:
      return Send(message, "}garbled" + payload.value_or(""));
  }
}

void Host::Inject(const Options::Injection& injection) {
  if (injection.afterSeconds <= 0) return SendNow(injection);
  SendLater(injection);
}

void Host::Record(const Json& call) {
  const std::lock_guard lock(mutex);
  if (calls.size() == kCallsKept) calls.pop_front();
  calls.push_back(call);
}

void Host::AppendAnalytics(const Json& call) {
  const std::string line = call.Dump() + '\n';
  const std::filesystem::path file = folder / "analytics.jsonl";
  const std::lock_guard lock(mutex);
  std::error_code error;
  if (!analytics.is_open()) {
    analyticsBytes = std::filesystem::file_size(file, error);
    // On an error file_size returns the largest number there is, which would pass for a full file.
    if (error) analyticsBytes = 0;
  }
  // With 1,048,500 bytes on file, a line of 100 would go past 1,048,576, so the file is set aside
  // first. An empty file takes a line of any length.
  if (analyticsBytes > 0 && analyticsBytes + line.size() > kMostAnalyticsBytes) {
    analytics.close();
    std::filesystem::rename(file, folder / "analytics.old.jsonl", error);
    if (error) return;
    analyticsBytes = 0;
  }
  if (!analytics.is_open()) analytics.open(file, std::ios::app);
  // A line at a time, so that the file is whole whenever it is read.
  analytics << line << std::flush;
  if (analytics) {
    analyticsBytes += line.size();
  } else {
    analytics.close();  // opened afresh by the next call
  }
}

std::vector<Json> Host::Calls() {
  const std::lock_guard lock(mutex);
  return {calls.begin(), calls.end()};
}

}  // namespace Plugin
