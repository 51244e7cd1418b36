#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// A text that is no JSON, or a value of the wrong kind. What it quotes of the JSON is kept apart, so that a reader of
// outside input can show it otherwise: see `Quoting`.
class JsonError : public std::runtime_error {
 public:
  enum class Quote { Value, Excerpt };  // a whole value, or a piece of the text where it stopped being JSON

  explicit JsonError(const std::string& text) : runtime_error(text) {}
  // Says `before`, then the quoted piece, then `after`.
  JsonError(std::string before, std::string quoted, std::string after, Quote kind = Quote::Value);

  // The same error, met at a place within the value read, such as "result/0/token".
  JsonError At(std::string place) const;

  const std::string& Place() const { return place; }
  const std::optional<std::string>& Quoted() const { return quoted; }
  Quote QuoteKind() const { return kind; }
  // What it says with `replacement` in place of what it quotes; without a quote, what it says.
  std::string Quoting(std::string_view replacement) const;

 private:
  std::string place;
  std::string before;
  std::optional<std::string> quoted;
  std::string after;
  Quote kind = Quote::Value;
};

// A JSON value whose objects keep their order. It keeps the parser's heavy header out of the rest of the code.
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  Json();
  Json(std::nullptr_t);
  Json(bool value);
  template <std::integral Integer>
  Json(Integer number) : Json(Whole{static_cast<int64_t>(number)}) {}
  Json(float number);  // as the shortest decimal that reads back: 0.1f is 0.1
  Json(double number);
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  Json(Array items);
  Json(Object members);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  // Comments are allowed. Throws a JsonError that gives the line and column.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  // On one line, unless an indent is given.
  std::string Dump(int indent = -1) const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
  bool IsBool() const { return std::holds_alternative<bool>(value); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
  bool IsText() const { return std::holds_alternative<std::string>(value); }
  bool IsArray() const { return std::holds_alternative<Array>(value); }
  bool IsObject() const { return std::holds_alternative<Object>(value); }

  // Each throws a JsonError for a value of another kind.
  bool AsBool() const;
  int64_t AsInteger() const;  // 3.0 counts as whole
  double AsNumber() const;
  const std::string& AsText() const;
  const Array& Items() const;
  Array& Items();
  const Object& Members() const;
  Object& Members();

  // Null when this is no object or lacks the key.
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  const Json& operator[](std::string_view key) const;  // a null value in that case
  Json& Set(std::string_view key, Json member);        // a null value becomes an object; answers the member
  void Erase(std::string_view key);

  // Numbers compare by value, and objects whatever their order.
  bool operator==(const Json& other) const;

 private:
  struct Whole {
    int64_t number;
  };
  explicit Json(Whole whole);
  [[noreturn]] void ThrowExpected(std::string_view kind) const;

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value;
};
