#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

struct Problem {
  std::string file;   // below the resource folder
  std::string place;  // the path inside the file, such as "children/title/Text/size"
  std::string text;
  bool warning = false;

  std::string ToString() const;
  bool operator==(const Problem&) const = default;
};

// Handed to a class's `Check`, which reports each rule of its own that the authored values break.
class Problems {
 public:
  Problems(std::vector<Problem>& list, std::string file, std::string place)
      : list(list), file(std::move(file)), place(std::move(place)) {}

  template <class... Args>
  void Report(fmt::format_string<const Args&...> pattern, const Args&... args) {
    Add(fmt::vformat(pattern, fmt::make_format_args(args...)));
  }
  template <class... Args>
  void Require(bool holds, fmt::format_string<const Args&...> pattern, const Args&... args) {
    if (!holds) Add(fmt::vformat(pattern, fmt::make_format_args(args...)));
  }

  // The same list, reporting at a place further in: `problems.At("waves").At(3).Report(...)`.
  Problems At(std::string_view key) const;
  Problems At(size_t index) const { return At(std::to_string(index)); }

 private:
  void Add(std::string text);

  std::vector<Problem>& list;
  std::string file;
  std::string place;
};
