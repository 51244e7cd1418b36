/*
 * Runs one HTTP request on libcurl's multi interface, so that the caller's thread drives it in
 * small steps. The constructor checks the headers, sets up the handle and adds it to a multi
 * handle of its own; each Poll then lets curl do what it can at once, and curl calls back into
 * TakeHeader and TakeBody, which fill the response. Failures at any stage end in State::Fail,
 * after which Poll returns true and touches curl no more.
 */
#include "engine/platform/web.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/strings.h"

namespace Web {
namespace {

constexpr long kMostRedirects = 10;
constexpr size_t kLargestBody = 256 << 20;  // an endless answer must not eat the device's memory

// A line break would let a value add headers of its own.
bool Sendable(const Headers::value_type& header) {
  using namespace std::string_view_literals;
  const auto& [name, value] = header;
  // The sv suffix keeps the zero byte in the set, where a plain literal would end before it. A
  // colon or semicolon in a name would change how curl reads the line.
  return !name.empty() && name.find_first_of(":; \r\n\0"sv) == name.npos &&
         value.find_first_of("\r\n\0"sv) == value.npos;
}

// Of headers with the same name only the last is kept: "Accept: a" followed by "accept: b" sends
// just the second. The caller owns the list.
curl_slist* HeaderLines(const Headers& headers) {
  curl_slist* lines = nullptr;
  for (auto header = headers.begin(); header != headers.end(); ++header) {
    const auto sameName = [&](const auto& later) { return Strings::EqualsIgnoringCase(later.first, header->first); };
    if (std::any_of(header + 1, headers.end(), sameName)) continue;
    // To curl, "name:" drops the header and "name;" sends it empty.
    lines = curl_slist_append(lines, (header->first + (header->second.empty() ? ";" : ": " + header->second)).c_str());
  }
  return lines;
}

// Curl passes 1 as the item size, so the count is in bytes. Returning fewer than it offered makes
// curl break off the transfer with a write error.
size_t TakeBody(char* bytes, size_t, size_t count, Response* response) {
  if (response->body.size() + count > kLargestBody) return 0;
  response->body.append(bytes, count);
  return count;
}

size_t TakeHeader(char* bytes, size_t, size_t count, Response* response) {
  const std::string_view line(bytes, count);
  if (line.starts_with("HTTP/")) {
    response->headers.clear();  // those of a redirect
  } else if (const size_t colon = line.find(':'); colon != line.npos) {
    response->headers.emplace_back(line.substr(0, colon), Strings::Trim(line.substr(colon + 1)));
  }
  return count;
}

}  // namespace

// Lives on the heap at a fixed address, because curl keeps pointers to the response and the error
// buffer.
struct Transfer::State {
  ~State() {
    // The easy handle leaves the multi handle before either is cleaned up, and the header list
    // goes last, since curl uses it without copying it.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headerLines);
  }

  void Fail(std::string reason) {
    response.error = std::move(reason);
    over = true;
  }

  CURLM* multi = curl_multi_init();
  CURL* easy = curl_easy_init();
  curl_slist* headerLines = nullptr;
  char errorDetail[CURL_ERROR_SIZE] = {};
  Response response;
  bool over = false;
};

Transfer::Transfer(const Request& request) {
  // A static, so that only the first transfer starts the library and later ones see the same
  // result.
  static const CURLcode libraryStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
  state = std::make_unique<State>();
  if (libraryStarted != CURLE_OK || !state->multi || !state->easy) {
    state->Fail("The web library did not start");
    return;
  }
  if (!std::ranges::all_of(request.headers, Sendable)) {
    state->Fail("A header holds a character that cannot be sent");
    return;
  }

  CURL* easy = state->easy;
  state->headerLines = HeaderLines(request.headers);
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // abandoning does not wait for a name look-up
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, state->headerLines);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state->errorDetail);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, TakeBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &state->response);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, TakeHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &state->response);
  if (request.body) {
    // The size must be set before the body: curl copies at once, and without a size it would stop
    // at the first zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
  }
  if (const CURLMcode error = curl_multi_add_handle(state->multi, easy)) state->Fail(curl_multi_strerror(error));
}

// Defined here because the unique_ptr needs the complete State to delete it.
Transfer::~Transfer() = default;

bool Transfer::Poll() {
  if (state->over) return true;
  int count = 0;
  if (const CURLMcode error = curl_multi_perform(state->multi, &count)) state->Fail(curl_multi_strerror(error));
  long code = 0;
  curl_easy_getinfo(state->easy, CURLINFO_RESPONSE_CODE, &code);
  // Read on every poll, so the code shows in Result while the body is still arriving.
  state->response.code = static_cast<int>(code);
  // There is only one handle, so one message is all there is to wait for. An answer such as 404 is
  // no curl error: it ends with that code and an empty error.
  if (const CURLMsg* message = curl_multi_info_read(state->multi, &count); message && message->msg == CURLMSG_DONE) {
    state->over = true;
    if (const CURLcode error = message->data.result) {
      state->Fail(*state->errorDetail ? state->errorDetail : curl_easy_strerror(error));
    }
  }
  return state->over;
}

float Transfer::Progress() const {
  if (state->over) return 1;
  curl_off_t expected = 0;
  curl_easy_getinfo(state->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
  // Curl gives -1 while the length is unknown; this also avoids dividing by zero. With 50 of 200
  // bytes here, the result is 0.25.
  if (expected <= 0) return 0;
  return std::min(1.0f, static_cast<float>(state->response.body.size()) / static_cast<float>(expected));
}

const Response& Transfer::Result() const { return state->response; }

}  // namespace Web
