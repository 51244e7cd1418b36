/*
 * Runs web requests as routines of one component, which Initialize must create before the static
 * overloads are used. Those overloads pack their arguments into a shared Request and pass it to
 * the member Download, which starts Perform. Perform repeats Attempt until a body arrives or the
 * efforts are spent, and then calls back once with the last outcome. Attempt polls its transfer
 * once a frame and records its verdict in the request's status.
 */
#include "game/framework/device/http.h"

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "game/framework/ext/common_ex_texts.h"

namespace Quorvel {
namespace {

constexpr float kRetryPause = 1;  // seconds of game time

// Empty until Initialize fills it.
Ref<Http>& Instance() {
  static Ref<Http> instance;
  return instance;
}

// The presence of post data decides, not its length: an empty string still makes a POST.
std::string_view MethodOf(const Http::Request& request) { return request.postData ? "POST" : "GET"; }

// One "{}" for each header: their values, which may be credentials, stay out of the log.
std::string Outline(const Web::Headers& headers) {
  return "{" + Strings::Join(std::vector<std::string>(headers.size(), "{}"), " ") + "}";
}

Web::Request Prepare(const Http::Request& request) {
  Web::Headers headers = {{"Accept", "*/*"}, {"Cache-Control", "no-cache, no-store, must-revalidate"}};
  if (request.postData) headers.emplace_back("Content-Type", "application/json");
  // The caller's headers are added after the defaults; one of the same name does not replace the
  // default in this list.
  if (request.header) headers.insert(headers.end(), request.header->begin(), request.header->end());
  return {request.url, request.postData, std::move(headers)};
}

void LogRequest(const Http::Request& request) {
  Log::Info("\n{} {}{}{}\n", MethodOf(request), request.url,
            request.header ? "\nHeader: " + Outline(*request.header) : "",
            request.postData ? "\nPostData:" + *request.postData : "");
}

void LogResponse(const Http::Request& request, const Web::Response& response) {
  Log::Info("\nDownloaded {} Bytes from {} {}\nResponseCode: {}\nHeader: {}\nError: {}\n{}\n", response.body.size(),
            MethodOf(request), request.url, response.code, Outline(response.headers),
            response.error.empty() ? "No error" : response.error, response.body);
}

// A timeout or a transfer error outranks the response code. After that, 204 is Done, 404 and 500
// are ServerError, and whatever lies outside both ranges, such as 304, counts as NetworkError.
Http::Status Judge(const Web::Response& response, bool finished) {
  if (!finished || !response.error.empty()) return Http::Status::NetworkError;
  if (response.code >= 200 && response.code <= 299) return Http::Status::Done;
  return response.code >= 400 ? Http::Status::ServerError : Http::Status::NetworkError;
}

// Leaves its verdict in the request's status, and fills `body` only on success.
Routine Attempt(Http::Request& request, Http::Body& body) {
  LogRequest(request);
  const double start = Time::Real();
  request.status = Http::Status::Downloading;
  Web::Transfer transfer(Prepare(request));
  transfer.Poll();  // sends it in this frame; the callbacks never run inside the call that asked

  bool finished = false;
  // At least one frame passes before a verdict. Completion is tested before the time limit, so a
  // transfer that finishes in the very frame that exceeds the limit still counts.
  do {
    if (request.onProgress) request.onProgress(transfer.Progress());
    co_await NextFrame();
    finished = transfer.Poll();
  } while (!finished && (request.timeout < 1 || Time::Real() - start <= request.timeout));

  LogResponse(request, transfer.Result());
  request.status = Judge(transfer.Result(), finished);
  // An empty answer still sets `body`, to an empty string, which Perform takes as success.
  if (request.status == Http::Status::Done) body = transfer.Result().body;
}

// Holds its own share of the request, which therefore outlives the caller's while the routine
// waits.
Routine Perform(Shared<Http::Request> request) {
  // Without efforts nothing is sent, neither completion callback runs, and the status stays as it
  // was.
  if (request->efforts <= 0) co_return;
  Http::Body body;
  for (int attempt = 1;; ++attempt) {
    co_await Attempt(*request, body);
    // Leaving here skips the pause after the last attempt: 3 efforts that all fail make three
    // attempts and two pauses.
    if (body || attempt >= request->efforts) break;
    co_await Seconds(kRetryPause);
  }
  // A request handed straight to Download may carry both callbacks; the text one runs first.
  if (request->onCompletedText) {
    request->onCompletedText(request->status, body ? Http::Body(CommonEx::GetWithoutBOM(body)) : std::nullopt);
  }
  if (request->onCompleted) request->onCompleted(request->status, body);
}

// Leaves both completion callbacks empty; the caller sets the one it wants before starting the
// request.
Shared<Http::Request> MakeRequest(std::string url, Http::Body postData, Http::Header header,
                                  Http::ProgressCallback onProgress, int timeout, int efforts) {
  return MakeShared<Http::Request>(Http::Request{.timeout = timeout,
                                                 .efforts = efforts,
                                                 .url = std::move(url),
                                                 .postData = std::move(postData),
                                                 .header = std::move(header),
                                                 .onProgress = std::move(onProgress)});
}

}  // namespace

void Http::Initialize() { Instance() = Node::Create("Internet")->Add<Http>(); }

void Http::Download(Shared<Request> request) { Run(Perform(std::move(request))); }

void Http::Download(std::string url, BodyCallback onCompleted, int timeout, int efforts) {
  Download(std::move(url), std::nullopt, std::nullopt, std::move(onCompleted), nullptr, timeout, efforts);
}

void Http::Download(std::string url, Body postData, Header header, BodyCallback onCompleted,
                    ProgressCallback onProgress, int timeout, int efforts) {
  const Shared<Request> request = MakeRequest(url, postData, header, onProgress, timeout, efforts);
  request->onCompleted = std::move(onCompleted);
  Instance()->Download(request);
}

void Http::DownloadText(std::string url, Body postData, Header header, BodyCallback onCompleted,
                        ProgressCallback onProgress, int timeout, int efforts) {
  const Shared<Request> request = MakeRequest(url, postData, header, onProgress, timeout, efforts);
  request->onCompletedText = std::move(onCompleted);
  Instance()->Download(request);
}

void Http::DownloadText(std::string url, Body postData, Header header, TextCallback onCompleted,
                        ProgressCallback onProgress, int timeout, int efforts) {
  // Captures the callback by copy, since it runs long after this call has returned. A failure
  // reaches it as a missing text.
  const BodyCallback withoutStatus = [onCompleted](Status, const Body& text) {
    if (onCompleted) onCompleted(text);
  };
  // The declared type of `withoutStatus` selects the overload whose callback takes a status; a
  // TextCallback here would call this same function again.
  DownloadText(url, postData, header, withoutStatus, onProgress, timeout, efforts);
}

void Http::DownloadText(std::string url, TextCallback onCompleted, int timeout, int efforts) {
  DownloadText(std::move(url), std::nullopt, std::move(onCompleted), timeout, efforts);
}

void Http::DownloadText(std::string url, Body postData, TextCallback onCompleted, int timeout, int efforts) {
  DownloadText(std::move(url), std::move(postData), std::nullopt, std::move(onCompleted), nullptr, timeout, efforts);
}

}  // namespace Quorvel
