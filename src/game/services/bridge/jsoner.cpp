/*
 * Collects the members of one flat object as finished "key":value texts, and joins them when the
 * object is taken. Each member goes in through AddJson, which escapes the key but takes the value
 * as JSON already. In the other direction, the errors of parsing and reading are thrown again with
 * their messages masked.
 */
#include "game/services/bridge/jsoner.h"

#include <cmath>

#include "engine/core/format.h"
#include "game/services/bridge/secrets.h"

namespace Nimbra::Utils::Jsoner {
namespace {

std::vector<std::string>& Members() {
  static std::vector<std::string>& members = *new std::vector<std::string>;
  members.reserve(64);
  return members;
}

// Add returns before the two overloads that answer an empty text are reached; std::visit needs
// them to cover every type. Without its own overload, a bool would go to the one for numbers.
struct Encoder {
  std::string operator()(std::monostate) const { return {}; }
  std::string operator()(std::string_view text) const { return text == "[]" ? "[]" : Json(text).Dump(); }
  std::string operator()(bool flag) const { return flag ? "true" : "false"; }
  std::string operator()(Unsent) const { return {}; }
  std::string operator()(auto number) const { return std::isfinite(number) ? ToText(number) : "null"; }
};

bool ArePairs(Params params) {
  // An even count comes first: the loop steps by two and would jump past the end of an odd list.
  if (params.size() % 2 != 0) return false;
  for (const Param* key = params.begin(); key != params.end(); key += 2) {
    if (!std::holds_alternative<std::string_view>(*key)) return false;
  }
  return true;
}

}  // namespace

void Add(std::string_view key, const Param& value) {
  if (std::holds_alternative<std::monostate>(value) || std::holds_alternative<Unsent>(value)) return;
  AddJson(key, std::visit(Encoder(), static_cast<const ParamValue&>(value)));
}

void Add(const TextPairs& members) {
  for (const auto& [key, value] : members) Add(key, value);
}

void AddJson(std::string_view key, std::string_view json) {
  Members().push_back(fmt::format("{}:{}", Json(key).Dump(), json));
}

void AddParams(Params params) {
  if (!ArePairs(params)) return Log::Error("Params must contain pair of Key-Value!");
  for (const Param* key = params.begin(); key != params.end(); key += 2) Add(std::get<std::string_view>(*key), key[1]);
}

std::string GetJsonAndClear() {
  // The outer pairs of braces print as single ones: members "a":1 and "b":2 give {"a":1,"b":2},
  // and no members give {}.
  std::string json = fmt::format("{{{}}}", Strings::Join(Members(), ","));
  Members().clear();
  return json;
}

Json Parse(std::string_view text) {
  try {
    return Json::Parse(text);
  } catch (const JsonError& error) {
    throw JsonError("The plug-in's answer is no JSON: " + Secrets::MaskError(error));
  }
}

// Only a JsonError is masked; whatever else `read` throws passes through unchanged.
void Read(const Json& json, const std::function<void(const Json&)>& read) {
  try {
    read(json);
  } catch (const JsonError& error) {
    throw JsonError(Secrets::MaskError(error));
  }
}

}  // namespace Nimbra::Utils::Jsoner

bool Nimbra::IsTrue(std::string_view text) { return Strings::EqualsIgnoringCase(text, "true"); }
