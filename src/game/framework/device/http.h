#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/shared.h"
#include "engine/platform/web.h"
#include "engine/scene/component.h"

namespace Quorvel {

// Web requests on the main loop. No failure is thrown: it reaches the callbacks as a status without a body.
class Http final : public Component {
 public:
  enum class Status { Ready = 0, Downloading = 1, Done = 2, NetworkError = 3, ServerError = 4 };

  using Body = std::optional<std::string>;  // none is not the same as an empty one
  using Header = std::optional<Web::Headers>;
  using BodyCallback = std::function<void(Status, const Body&)>;
  using TextCallback = std::function<void(const Body&)>;
  using ProgressCallback = std::function<void(float)>;

  struct Request {
    Status status = Status::Ready;
    int timeout = 0;  // seconds of real time for each attempt; 0 or less is no limit
    int efforts = 1;
    std::string url;
    Body postData;  // makes it a POST of JSON
    Header header;
    BodyCallback onCompletedText;  // gets the body without a byte-order mark
    BodyCallback onCompleted;      // gets its bytes as they came
    ProgressCallback onProgress;
  };

  static void Initialize();

  static void Download(std::string url, BodyCallback onCompleted, int timeout = 0, int efforts = 1);
  static void Download(std::string url, Body postData, Header header, BodyCallback onCompleted,
                       ProgressCallback onProgress, int timeout = 0, int efforts = 1);
  static void DownloadText(std::string url, Body postData, Header header, BodyCallback onCompleted,
                           ProgressCallback onProgress, int timeout = 0, int efforts = 1);
  static void DownloadText(std::string url, Body postData, Header header, TextCallback onCompleted,
                           ProgressCallback onProgress, int timeout = 0, int efforts = 1);
  static void DownloadText(std::string url, TextCallback onCompleted, int timeout = 0, int efforts = 1);
  static void DownloadText(std::string url, Body postData, TextCallback onCompleted, int timeout = 0, int efforts = 1);

  void Download(Shared<Request> request);
};

}  // namespace Quorvel
