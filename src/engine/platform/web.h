#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Web {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct Request {
  std::string url;                  // http or https
  std::optional<std::string> body;  // with one, even an empty one, it is a POST
  Headers headers;                  // a later one replaces an earlier one of its name
};

struct Response {
  int code = 0;  // 0 until the server has answered
  Headers headers;
  std::string body;
  std::string error;  // why the transfer broke off; empty when the server's answer came whole, whatever its code
};

// One request under way, following redirects. It never blocks, and moves on only in Poll. Destroying it abandons it.
// A request that cannot be sent, such as one with a line break in a header, ends at once with an error.
class Transfer {
 public:
  explicit Transfer(const Request& request);
  ~Transfer();

  bool Poll();                     // true once it is over
  float Progress() const;          // of the download, from 0 to 1
  const Response& Result() const;  // what has arrived so far

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace Web
