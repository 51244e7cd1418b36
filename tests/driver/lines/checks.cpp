/*
 * Lets a script print the game's state and check single values in it. Expect takes its line apart
 * once, into a path, a comparison and a JSON value, and its action then reads a fresh state each
 * time it is played. A check that does not hold throws a LineError with the actual value.
 */
#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "driver/driver.h"
#include "driver/lines/lines.h"
#include "driver/state.h"

namespace Lines {
namespace {

std::string Unescaped(std::string key) {
  // `~1` stands for a slash and `~0` for a tilde. The search goes on behind each replacement, so
  // `~01` becomes `~1` and is not decoded a second time.
  for (size_t at = 0; (at = key.find('~', at)) != key.npos; ++at) key.replace(at, 2, key[at + 1] == '1' ? "/" : "~");
  return key;
}

const Json* Member(const Json& json, const std::string& key) {
  if (!json.IsArray()) return json.Find(key);
  for (size_t index = 0; index < json.Items().size(); ++index) {
    // Compared as text, so `01` finds no element while `1` finds the second.
    if (std::to_string(index) == key) return &json.Items()[index];
  }
  return nullptr;
}

// `/supplies/0` is split into `supplies` and `0`, and `/` alone answers the whole state. The
// answer points into `root`, which must outlive it.
const Json& Follow(const Json& root, const std::string& pointer) {
  const Json* at = &root;
  std::istringstream keys(pointer.substr(1));
  for (std::string key; std::getline(keys, key, '/');) {
    at = Member(*at, Unescaped(key));
    if (!at) throw LineError(fmt::format("the state has no \"{}\" there", key));
  }
  return *at;
}

// An object needs only the members that are asked for, and a label or button goes by its text.
bool Resembles(const Json& item, const Json& wanted) {
  if (!item.IsObject()) return item == wanted;
  if (!wanted.IsObject()) return wanted.IsText() && item["text"] == wanted;
  // A member must be present as well as equal, so a missing one fails even where null is wanted.
  return std::ranges::all_of(wanted.Members(), [&](const auto& member) {
    return item.Find(member.first) && item[member.first] == member.second;
  });
}

// The meaning depends on the whole: part of a text, a member's name or matching members in an
// object, or one resembling item in an array.
bool Contains(const Json& whole, const Json& part) {
  if (whole.IsText()) return whole.AsText().find(part.AsText()) != std::string::npos;
  if (whole.IsObject()) return part.IsText() ? whole.Find(part.AsText()) != nullptr : Resembles(whole, part);
  return std::ranges::any_of(whole.Items(), [&](const Json& item) { return Resembles(item, part); });
}

struct Comparison {
  std::string_view name;
  bool (*holds)(const Json& actual, const Json& wanted);
};

constexpr Comparison kComparisons[] = {
    {"==", [](const Json& actual, const Json& wanted) { return actual == wanted; }},
    {"!=", [](const Json& actual, const Json& wanted) { return actual != wanted; }},
    {"<", [](const Json& actual, const Json& wanted) { return actual.AsNumber() < wanted.AsNumber(); }},
    {">", [](const Json& actual, const Json& wanted) { return actual.AsNumber() > wanted.AsNumber(); }},
    {"contains", Contains},
};

// A "#" may be part of the value or begin a comment.
Json ParseValue(const std::string& text) {
  // Tries ever longer beginnings up to each "#", and the whole text last. `"#1"# first` fails at
  // the lone quote and then parses as `"#1"`; `5#x` gives 5 at once.
  for (size_t end = text.find('#');; end = text.find('#', end + 1)) {
    if (std::optional<Json> value = Json::TryParse(text.substr(0, end))) return *value;
    if (end == text.npos) throw LineError("VALUE must be JSON, with a text in double quotes");
  }
}

}  // namespace

Action State(Arguments&) {
  return [](Driver&) {
    fmt::print("{}\n", GameStateAsJson().Dump());
    // Flushed at once, so that the output is not lost if a later line kills the process.
    std::fflush(stdout);
  };
}

Action Expect(Arguments& arguments) {
  const std::string pointer = arguments.Word("POINTER");
  if (!pointer.starts_with('/')) throw LineError("POINTER must begin with \"/\"");
  const std::string name = arguments.Word("OP");
  const Comparison* comparison = std::ranges::find(kComparisons, name, &Comparison::name);
  if (comparison == std::end(kComparisons)) throw LineError("OP must be ==, !=, <, > or contains");
  const Json wanted = ParseValue(arguments.Rest("VALUE"));

  // Captured by copy, as the action outlives this call. The comparison is a pointer into a
  // constant table and stays valid.
  return [=](Driver&) {
    const Json state = GameStateAsJson();
    // Refers into `state`, which therefore has to be a local of its own.
    const Json& actual = Follow(state, pointer);
    try {
      if (comparison->holds(actual, wanted)) return;
    } catch (const JsonError& error) {
      // A comparison between unfit kinds, such as `<` on a text, is reported as a failure of this
      // line, with the value found.
      throw LineError(fmt::format("{} is {}, which cannot be compared so: {}", pointer, actual.Dump(), error.what()));
    }
    throw LineError(fmt::format("{} is {}", pointer, actual.Dump()));
  };
}

Action Allow(Arguments& arguments) {
  return [text = arguments.Quoted("TEXT")](Driver& driver) { driver.Errors().Allow(text); };
}

}  // namespace Lines
