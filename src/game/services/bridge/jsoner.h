#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "game/services/bridge/params.h"

// Builds the flat JSON objects that go to the plug-in, and reads its answers. There is one object under construction
// for the whole process: build on the main thread, and finish one before starting the next.
namespace Nimbra::Utils::Jsoner {

// The text "[]" becomes an empty array, and a number that JSON cannot hold becomes null.
void Add(std::string_view key, const Param& value);
void Add(const TextPairs& members);
void AddJson(std::string_view key, std::string_view json);
// A list that is not made of pairs is logged and adds nothing. A pair whose value has no value, or one of a type that
// the plug-in does not take (`Unsent`), is left out without a word.
void AddParams(Params params);
std::string GetJsonAndClear();

// The errors that these throw quote no secret, which the parser's and the reader's own might.
Json Parse(std::string_view text);
void Read(const Json& json, const std::function<void(const Json&)>& read);

// Throws a JsonError for a text that is no such record.
template <class Record>
Record Read(std::string_view text) {
  Record record{};
  Read(Parse(text), [&](const Json& json) { ::FromJson(json, record); });
  return record;
}

// Logs the failure instead, and answers `fallback`.
template <class Record>
Record FromJson(std::string_view text, Record fallback = {}) {
  Guarded([&] { fallback = Read<Record>(text); });
  return fallback;
}

}  // namespace Nimbra::Utils::Jsoner

namespace Nimbra {

namespace Jsoner = Utils::Jsoner;

// How the plug-in says yes in a text: "true", in any letter case.
bool IsTrue(std::string_view text);

}  // namespace Nimbra
