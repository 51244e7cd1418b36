/*
 * Builds one pattern for each forbidden word and runs texts against all of them. The patterns sit
 * in a static list that Initialize replaces and AddBadWord extends. While it is empty, no text
 * matches and Censore returns its input.
 */
#include "game/framework/localization/bad_words_finder.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/platform/pattern.h"

namespace Quorvel {
namespace {

// For the word "ab" the parts join to \b(a+)([\W|\d|_]*)(b+)\b. This finds "aab" and "a-1b" but
// not "cab", where no word boundary stands before the a.
constexpr std::string_view kPatternStart = R"(\b()";
constexpr std::string_view kPatternBody = R"(+)([\W|\d|_]*)()";
constexpr std::string_view kPatternEnd = R"(+)\b)";

std::vector<Pattern>& Matchers() {
  static std::vector<Pattern> badWordMatchers;
  return badWordMatchers;
}

}  // namespace

void BadWordsFinder::Initialize(const std::vector<std::string>& words) {
  Matchers().clear();
  for (const std::string& word : words) AddBadWord(Strings::Trim(word));
}

void BadWordsFinder::AddBadWord(std::string_view word) {
  if (word.empty()) return;
  std::vector<std::string> letters;
  // Split by code point, so that the plus repeats a whole letter and not its last byte. Escaping
  // lets a sign such as a dot stand for itself.
  for (const char32_t letter : Utf8::Decode(word)) letters.push_back(Pattern::Escape(Utf8::Encode({&letter, 1})));
  Matchers().emplace_back(fmt::format("{}{}{}", kPatternStart, Strings::Join(letters, kPatternBody), kPatternEnd),
                          Pattern::Case::Ignore);
}

bool BadWordsFinder::HasBadWord(std::string_view text) {
  return std::ranges::any_of(Matchers(), [text](const Pattern& matcher) { return matcher.IsMatch(text); });
}

std::string BadWordsFinder::Censore(std::string_view text, std::string_view replaceWith) {
  std::string result(text);
  // Each pattern works on what the earlier ones left, inserted replacements included.
  for (const Pattern& matcher : Matchers()) result = matcher.Replace(result, replaceWith);
  return result;
}

void BadWordsFinder::Describe(Fields& fields) { fields("badWords", badWords); }

void BadWordsFinder::OnCreate() {
  if (!badWords) return;
  const std::string list = Strings::Replace(Utf8::WithoutByteOrderMark(badWords->text), "\r\n", "\n");
  const std::vector<std::string> words = Strings::Split(list, '\n', Strings::EmptyPieces::Drop);
  // Initialize clears the list first, so a file without words must not reach it.
  if (!words.empty()) Initialize(words);
}

}  // namespace Quorvel
