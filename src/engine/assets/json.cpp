#include "engine/assets/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

using Library = nlohmann::ordered_json;

constexpr int kDeepestNesting = 200;  // what follows recurses, and the text may come from outside

Json FromLibrary(const Library& value, int depth) {
  if (depth > kDeepestNesting) throw JsonError("nested too deeply");
  if (value.is_object()) {
    Json::Object members;
    members.reserve(value.size());
    for (const auto& [key, member] : value.items()) members.emplace_back(key, FromLibrary(member, depth + 1));
    return members;
  }
  if (value.is_array()) {
    Json::Array items;
    items.reserve(value.size());
    for (const Library& item : value) items.push_back(FromLibrary(item, depth + 1));
    return items;
  }
  if (value.is_string()) return value.get_ref<const std::string&>();
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX) return value.get<double>();
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number()) return value.get<double>();
  return {};
}

Library ToLibrary(const Json& value) {
  if (value.IsObject()) {
    Library object = Library::object();
    for (const auto& [key, member] : value.Members()) object[key] = ToLibrary(member);
    return object;
  }
  if (value.IsArray()) {
    Library array = Library::array();
    for (const Json& item : value.Items()) array.push_back(ToLibrary(item));
    return array;
  }
  if (value.IsText()) return value.AsText();
  if (value.IsBool()) return value.AsBool();
  if (value.IsInteger()) return value.AsInteger();
  if (value.IsNumber()) return value.AsNumber();
  return nullptr;
}

double ShortestDecimal(float number) {
  char text[32];
  double wide = number;
  std::from_chars(text, std::to_chars(text, text + sizeof text, number).ptr, wide);
  return wide;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value(value) {}
Json::Json(Whole whole) : value(whole.number) {}
Json::Json(float number) : value(ShortestDecimal(number)) {}
Json::Json(double number) : value(number) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Object members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
  value = std::move(other.value);
  return *this;
}

Json Json::Parse(std::string_view text) {
  try {
    return FromLibrary(Library::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true), 0);
  } catch (const Library::exception& error) {
    const std::string_view message = error.what();  // "[json.exception.parse_error.101] parse error at line ..."
    throw JsonError(std::string(message.substr(message.find("] ") + 2)));
  }
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string Json::Dump(int indent) const {
  return ToLibrary(*this).dump(indent, ' ', /*ensure_ascii=*/false, Library::error_handler_t::replace);
}

void Json::ThrowExpected(std::string_view kind) const {
  throw JsonError(fmt::format("expected {}, found {}", kind, IsObject() ? "an object" : IsArray() ? "a list" : Dump()));
}

bool Json::AsBool() const {
  if (!IsBool()) ThrowExpected("true or false");
  return std::get<bool>(value);
}

int64_t Json::AsInteger() const {
  if (IsInteger()) return std::get<int64_t>(value);
  const double* const number = std::get_if<double>(&value);
  if (!number || *number != std::trunc(*number) || std::abs(*number) >= 0x1p63) ThrowExpected("a whole number");
  return static_cast<int64_t>(*number);
}

double Json::AsNumber() const {
  if (!IsNumber()) ThrowExpected("a number");
  return IsInteger() ? static_cast<double>(std::get<int64_t>(value)) : std::get<double>(value);
}

const std::string& Json::AsText() const {
  if (!IsText()) ThrowExpected("a text");
  return std::get<std::string>(value);
}

const Json::Array& Json::Items() const {
  if (!IsArray()) ThrowExpected("a list");
  return std::get<Array>(value);
}

const Json::Object& Json::Members() const {
  if (!IsObject()) ThrowExpected("an object");
  return std::get<Object>(value);
}

Json::Array& Json::Items() { return const_cast<Array&>(std::as_const(*this).Items()); }
Json::Object& Json::Members() { return const_cast<Object&>(std::as_const(*this).Members()); }

const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  const auto found = std::ranges::find(Members(), key, &Object::value_type::first);
  return found == Members().end() ? nullptr : &found->second;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::operator[](std::string_view key) const {
  static const Json null;
  const Json* const member = Find(key);
  return member ? *member : null;
}

Json& Json::Set(std::string_view key, Json member) {
  if (IsNull()) value = Object();
  if (Json* existing = Find(key)) return *existing = std::move(member);
  return Members().emplace_back(key, std::move(member)).second;
}

void Json::Erase(std::string_view key) {
  std::erase_if(Members(), [key](const auto& member) { return member.first == key; });
}

bool Json::operator==(const Json& other) const {
  if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsNumber() == other.AsNumber();
  if (!IsObject() || !other.IsObject()) return value == other.value;
  return Members().size() == other.Members().size() && std::ranges::all_of(Members(), [&](const auto& member) {
           const Json* const twin = other.Find(member.first);
           return twin && *twin == member.second;
         });
}
