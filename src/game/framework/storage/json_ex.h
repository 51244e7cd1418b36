#pragma once

#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/fields.h"

// Lists as JSON objects, and JSON that shows whether it was tampered with. Reading throws a JsonError for a bad text.
namespace Quorvel::JsonEx {

template <class T>
struct ListData {
  void Describe(Fields& fields) { fields("list", list); }

  std::vector<T> list;
};

template <class T>
using ArrayData = ListData<T>;

template <class T>
std::string ListToJson(const std::vector<T>& list) {
  return ToJson(ListData<T>{list}).Dump();
}

template <class T>
std::vector<T> ListFromJson(std::string_view text) {
  ListData<T> data;
  FromJson(Json::Parse(text), data);
  return data.list;
}

template <std::ranges::range Array>
std::string ArrayToJson(const Array& array) {
  return ToJson(ArrayData<std::ranges::range_value_t<Array>>{std::vector(std::begin(array), std::end(array))}).Dump();
}

struct SafeJson {
  static std::string Seal(const Json& value, bool pretty);
  // None for a text too short to hold anything, or with a signature that was to match and does not.
  static std::optional<Json> Open(std::string_view text, bool validateSignature);

  void Describe(Fields& fields);

  std::string data;
  std::string signature;
};

template <class T>
std::string ToSafeJson(const T& value, bool pretty = false) {
  return SafeJson::Seal(ToJson(value), pretty);
}

template <class T>
T FromSafeJson(std::string_view text, bool validateSignature = true) {
  T value{};
  if (const std::optional<Json> json = SafeJson::Open(text, validateSignature)) FromJson(*json, value);
  return value;
}

}  // namespace Quorvel::JsonEx
