/*
 * Cuts script arguments into typed values by consuming one view, rest, from the left. Reads go
 * through Take, which trims what remains, so the next read starts at a non-blank character.
 * ToNumber decides for both AtPoint and Number what counts as a number. A piece once taken is not
 * put back, even if its read then throws.
 */
#include "driver/arguments.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/assets/json.h"

namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr double kLargestNumber = 1e10;  // some centuries of seconds: sums of them stay on the calendar

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<double> ToNumber(std::string_view word) {
  // from_chars refuses a leading plus, so one is dropped; "+-5" keeps it and fails.
  if (word.starts_with('+') && !word.starts_with("+-")) word.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // from_chars accepts "nan" and "inf"; the negated comparison turns away both, as NaN compares
  // false.
  if (error != std::errc() || end != word.data() + word.size() || !(std::abs(number) <= kLargestNumber)) return {};
  return number;
}

}  // namespace

// rest only views the text, which must outlive this object.
Arguments::Arguments(std::string_view text, std::filesystem::path scriptFolder)
    : rest(Trimmed(text)), scriptFolder(std::move(scriptFolder)) {}

bool Arguments::AtPoint() const {
  const size_t blank = rest.find_first_of(kBlanks);
  // "5 # note" is no point, but "5 abc" passes and fails later, at Y.
  return blank != rest.npos && ToNumber(rest.substr(0, blank)) && !Trimmed(rest.substr(blank)).starts_with('#');
}

std::string Arguments::Word(std::string_view what) {
  if (AtEnd()) throw LineError(fmt::format("{} is missing", what));
  return AtQuote() ? Quoted(what) : std::string(Take(rest.find_first_of(kBlanks)));
}

std::string Arguments::Quoted(std::string_view what) {
  if (!AtQuote()) throw LineError(fmt::format("{} must be in double quotes", what));
  // A backslash skips its partner: "a\"b" stops at index 5 and takes 6 characters. Without a
  // closing quote, end reaches or passes the size and Take clamps it.
  size_t end = 1;
  while (end < rest.size() && rest[end] != '"') end += rest[end] == '\\' ? 2 : 1;
  const std::optional<Json> text = Json::TryParse(Take(end + 1));
  if (!text) throw LineError(fmt::format("{} lacks its closing quote or has a bad escape", what));
  return text->AsText();
}

std::string Arguments::Rest(std::string_view what) {
  // Not AtEnd, because here a leading "#" is text.
  if (rest.empty()) throw LineError(fmt::format("{} is missing", what));
  return std::string(Take(rest.npos));
}

double Arguments::Number(std::string_view what) {
  const std::string word = Word(what);
  if (const std::optional<double> number = ToNumber(word)) return *number;
  throw LineError(fmt::format("{} must be a number, not \"{}\"", what, word));
}

double Arguments::Seconds() {
  const double seconds = Number("SECONDS");
  if (seconds < 0) throw LineError("SECONDS must not be negative");
  return seconds;
}

Vec2 Arguments::Point() {
  const double x = Number("X");
  const double y = Number("Y");
  return {x, y};
}

std::filesystem::path Arguments::InputFile() {
  const std::filesystem::path name = Word("FILE");
  for (const std::filesystem::path& file : {scriptFolder / name, name}) {
    // The error_code overload doesn't throw on a failed lookup, so the second candidate still gets
    // its turn.
    if (std::error_code error; std::filesystem::is_regular_file(file, error)) return file.lexically_normal();
  }
  throw LineError(fmt::format("there is no file \"{}\"", name.string()));
}

void Arguments::ExpectEnd() const {
  if (!AtEnd()) throw LineError(fmt::format("\"{}\" is one thing too many", rest));
}

std::string_view Arguments::Take(size_t length) {
  const std::string_view taken = rest.substr(0, length);
  // Uses the clamped size, since substr throws when length lies beyond the end, as npos does.
  rest = Trimmed(rest.substr(taken.size()));
  return taken;
}
