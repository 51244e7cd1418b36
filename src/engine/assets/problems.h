#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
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

  // Reports, at its index, each entry of `list` whose `key` an entry before it has already: a lookup by that key finds
  // only the first. The pattern gets the key.
  template <std::ranges::forward_range List, class Key>
  void RequireDistinct(
      const List& list, Key key,
      fmt::format_string<
          const std::remove_cvref_t<std::invoke_result_t<Key&, std::ranges::range_reference_t<const List>>>&>
          pattern) {
    const auto first = std::ranges::begin(list);
    for (auto entry = first; entry != std::ranges::end(list); ++entry) {
      const auto& value = std::invoke(key, *entry);
      if (std::ranges::find(first, entry, value, key) == entry) continue;
      At(static_cast<size_t>(std::ranges::distance(first, entry))).Report(pattern, value);
    }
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
