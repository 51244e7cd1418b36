/*
 * Queues named texts, fetches them over HTTP and hands them out by name. AddDownload only adds an
 * entry; RunDownloads creates a Fetch for each and then awaits them, while Receive fills an entry
 * when its answer comes.
 */
#include <algorithm>

#include "engine/platform/settings.h"
#include "game/framework/device/http.h"
#include "game/framework/ext/common_ex_texts.h"
#include "game/framework/runtime/loader.h"

namespace Quorvel {
namespace {

constexpr double kLongestWait = 5;  // seconds of real time

std::vector<Shared<Loader::DownloadText>>& Downloads() {
  static std::vector<Shared<Loader::DownloadText>> downloads;
  return downloads;
}

// The digest is kept in Settings, so the comparison reaches across runs, and it is rewritten only
// when it differs.
void Receive(Loader::DownloadText& download, const std::string& text) {
  const std::string key = "Talmire.Loader.Request." + download.name;
  const std::string digest = CommonEx::ComputeMD5(text, "");
  download.text = text;
  download.changed = digest != Settings::GetString(key);
  if (download.changed) Settings::SetString(key, digest);
}

// An answer that comes after the wait is still taken.
Task<> Fetch(Shared<Loader::DownloadText> download) {
  // Shared, because the callback may run after this coroutine has ended.
  const auto waiting = std::make_shared<bool>(true);
  Http::DownloadText(download->url, [download, waiting](const Http::Body& text) {
    *waiting = false;
    // An answer without content ends the wait too, but leaves the entry as it was.
    if (CommonEx::HasContent(text)) Receive(*download, *text);
  });
  const double start = Time::Real();
  while (*waiting && Time::Real() - start < kLongestWait) co_await NextFrame();
}

}  // namespace

void Loader::AddDownload(std::string name, std::string url) {
  Downloads().push_back(MakeShared<DownloadText>(DownloadText{.name = std::move(name), .url = std::move(url)}));
}

std::optional<std::string> Loader::GetDownloadedText(std::string_view name, bool onlyChanged) {
  const auto found = std::ranges::find_if(Downloads(), [&](const auto& download) { return download->name == name; });
  // With `onlyChanged` off, a known name whose text has not arrived gives an empty string, not
  // none.
  if (found == Downloads().end() || (onlyChanged && !(*found)->changed)) return std::nullopt;
  return (*found)->text;
}

Task<> Loader::RunDownloads() {
  std::vector<Task<>> running;
  for (const Shared<DownloadText>& download : Downloads()) running.push_back(Fetch(download));
  for (const Task<>& task : running) {
    try {
      co_await task;
    } catch (...) {
      Log::Exception();
    }
  }
}

}  // namespace Quorvel
