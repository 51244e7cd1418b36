/*
 * Parses JSON text into Json values, gives typed access to them and writes them out again. Parse
 * feeds the library's parser events into Builder, which keeps a stack of unfinished lists and
 * objects; Dump goes the other way through the library's own tree. The typed accessors throw a
 * JsonError on a value of the wrong kind, and At makes a copy of such an error with its place in
 * front. Objects are lists of members in their given order, so a lookup by key walks them.
 */
#include "engine/assets/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

namespace {

using Library = nlohmann::ordered_json;

constexpr int kDeepestNesting = 200;  // what follows recurses, and the text may come from outside

// Builds the value as the parser reads it. The library's own tree would look up every key among those before it,
// which takes time in the square of an object's size; a text from outside may hold an object of any size.
class Builder {
 public:
  Json Take() { return std::move(root); }

  bool null() { return Put(Json()); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(int64_t value) { return Put(value); }
  bool number_unsigned(uint64_t value) {
    // Whole numbers without a minus sign arrive here, and those that fit become int64_t like the
    // negative ones. From 9223372036854775808 on, a double keeps the magnitude but may lose
    // digits.
    return value > INT64_MAX ? Put(static_cast<double>(value)) : Put(static_cast<int64_t>(value));
  }
  bool number_float(double value, const std::string&) { return Put(value); }
  bool string(std::string& value) { return Put(std::move(value)); }
  bool binary(Library::binary_t&) { return Put(Json()); }  // JSON text holds none
  bool start_object(size_t) { return Open(Json::Object()); }
  bool key(std::string& name) {
    open.back().key = std::move(name);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(size_t) { return Open(Json::Array()); }
  bool end_array() { return Close(); }
  bool parse_error(size_t, const std::string& lastRead, const nlohmann::detail::exception& failure) {
    const std::string_view message = failure.what();  // "[json.exception.parse_error.101] parse error at line ..."
    error = message.substr(message.find("] ") + 2);
    excerpt = lastRead;
    return false;
  }

  // The text where reading stopped, kept apart wherever the error quotes it: "...; last read: '...'", or
  // "number overflow parsing '...'".
  JsonError Error() const {
    if (excerpt.empty()) return JsonError(error);
    // Looks for the excerpt in quotes first, since a short one, such as a single brace, could also
    // occur earlier in the message. The + 1 steps over the opening quote.
    size_t at = error.find(fmt::format("'{}'", excerpt));
    at = at == std::string::npos ? error.find(excerpt) : at + 1;
    if (at == std::string::npos) return JsonError(error);
    const size_t end = at + excerpt.size();
    return JsonError(error.substr(0, at), excerpt, error.substr(end), JsonError::Quote::Excerpt);
  }

 private:
  struct Frame {
    Json value;
    std::string key;                                 // of the member that comes next, in an object
    std::unordered_map<std::string, size_t> places;  // of the members so far
  };

  bool Open(Json value) {
    if (TooDeep()) return false;
    open.push_back({std::move(value), {}, {}});
    return true;
  }

  // A value counts as one level more than what is open around it: a number inside 200 nested lists
  // is taken and inside 201 it is refused, though an empty 201st list passes.
  bool TooDeep() {
    if (open.size() <= kDeepestNesting) return false;
    error = "nested too deeply";
    return true;
  }

  // Popped before Put, so that the finished value goes into the container around it, or becomes
  // the root if there is none.
  bool Close() {
    Json value = std::move(open.back().value);
    open.pop_back();
    return Put(std::move(value));
  }

  bool Put(Json value) {
    if (TooDeep()) return false;
    if (open.empty()) {
      root = std::move(value);
    } else if (open.back().value.IsArray()) {
      open.back().value.Items().push_back(std::move(value));
    } else {
      // A key given twice keeps its first place and its last value.
      Frame& object = open.back();
      Json::Object& members = object.value.Members();
      // try_emplace copies the key, so it can still be moved into the members afterwards. With
      // {"a": 1, "b": 2, "a": 3} the last member finds place 0, and the result is a = 3, then b =
      // 2.
      const auto [place, added] = object.places.try_emplace(object.key, members.size());
      if (added) {
        members.emplace_back(std::move(object.key), std::move(value));
      } else {
        members[place->second].second = std::move(value);
      }
    }
    return true;
  }

  Json root;
  std::vector<Frame> open;
  std::string error;
  std::string excerpt;
};

Library ToLibrary(const Json& value) {
  if (value.IsObject()) {
    Library object = Library::object();
    // Straight into the library's list of members, since its own insert looks each key up among those before it.
    auto& members = static_cast<Library::object_t::Container&>(object.get_ref<Library::object_t&>());
    members.reserve(value.Members().size());
    std::unordered_map<std::string_view, size_t> places;
    for (const auto& [key, member] : value.Members()) {
      const auto [place, added] = places.try_emplace(key, members.size());
      if (added) {
        members.emplace_back(key, ToLibrary(member));
      } else {
        members[place->second].second = ToLibrary(member);
      }
    }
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

// Widening 0.1f directly gives 0.10000000149011612. Going through the shortest text that still
// identifies the float gives 0.1, which keeps written files readable.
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

// Taken by value, so the new content is a separate object before the old one goes; this is what
// lets a value be assigned one of its own members.
Json& Json::operator=(Json other) noexcept {
  value = std::move(other.value);
  return *this;
}

// The base class is initialised before the members, so the full message is put together while the
// three parts have not been moved from yet.
JsonError::JsonError(std::string before, std::string quoted, std::string after, Quote kind)
    : runtime_error(before + quoted + after),
      before(std::move(before)),
      quoted(std::move(quoted)),
      after(std::move(after)),
      kind(kind) {}

JsonError JsonError::At(std::string place) const {
  if (place.empty()) return *this;
  JsonError placed = quoted ? JsonError(place + ": " + before, *quoted, after, kind) : JsonError(place + ": " + what());
  placed.place = std::move(place);
  return placed;
}

std::string JsonError::Quoting(std::string_view replacement) const {
  return quoted ? fmt::format("{}{}{}", before, replacement, after) : what();
}

Json Json::Parse(std::string_view text) {
  // The library's reader takes a NUL byte for the end of its input, so that a torn or zero-filled file whose first part
  // is whole would pass for sound; JSON holds none, even in a text, where it is written as an escape.
  if (const size_t nul = text.find('\0'); nul != text.npos) {
    const std::string_view before = text.substr(0, nul);
    const size_t lineStart = before.rfind('\n');
    throw JsonError(fmt::format("parse error at line {}, column {}: a NUL byte, which JSON never holds",
                                std::ranges::count(before, '\n') + 1,
                                nul - (lineStart == before.npos ? 0 : lineStart + 1) + 1));
  }
  Builder builder;
  // Being strict refuses further text after the value; comments are let through, although JSON
  // itself has none.
  if (!Library::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, /*strict=*/true,
                          /*ignore_comments=*/true)) {
    throw builder.Error();
  }
  return builder.Take();
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string Json::Dump(int indent) const {
  // Bytes that are not valid UTF-8 are written as replacement characters; by default the library
  // would throw on them.
  return ToLibrary(*this).dump(indent, ' ', /*ensure_ascii=*/false, Library::error_handler_t::replace);
}

void Json::ThrowExpected(std::string_view kind) const {
  const std::string expected = fmt::format("expected {}, found ", kind);
  if (IsObject() || IsArray()) throw JsonError(expected + (IsObject() ? "an object" : "a list"));
  throw JsonError(expected, Dump(), "");
}

bool Json::AsBool() const {
  if (!IsBool()) ThrowExpected("true or false");
  return std::get<bool>(value);
}

int64_t Json::AsInteger() const {
  if (IsInteger()) return std::get<int64_t>(value);
  const double* const number = std::get_if<double>(&value);
  // A double with no fraction passes, so 3.0 gives 3. NaN fails by being unequal to itself and
  // infinity by the size test, which has to precede the cast, as that is undefined outside the
  // range of int64_t.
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
  // Shared by all misses, so the reference stays valid and lookups can be chained: json["a"]["b"]
  // is null when a is missing.
  static const Json null;
  const Json* const member = Find(key);
  return member ? *member : null;
}

Json& Json::Set(std::string_view key, Json member) {
  // A null turns into an object; any other kind that is no object makes Members() throw below. The
  // returned reference may be left dangling by the next Set that adds a member.
  if (IsNull()) value = Object();
  if (Json* existing = Find(key)) return *existing = std::move(member);
  return Members().emplace_back(key, std::move(member)).second;
}

void Json::Erase(std::string_view key) {
  std::erase_if(Members(), [key](const auto& member) { return member.first == key; });
}

bool Json::operator==(const Json& other) const {
  // 1 and 1.0 are equal, though held as different types. Only this mixed case compares as double;
  // two integers are compared exactly below.
  if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsNumber() == other.AsNumber();
  if (!IsObject() || !other.IsObject()) return value == other.value;
  // Members may come in any order: {"a": 1, "b": 2} equals {"b": 2, "a": 1}. Lists are compared
  // above, where order counts.
  return Members().size() == other.Members().size() && std::ranges::all_of(Members(), [&](const auto& member) {
           const Json* const twin = other.Find(member.first);
           return twin && *twin == member.second;
         });
}
