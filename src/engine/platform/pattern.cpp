/*
 * Searches and replaces in UTF-8 text with PCRE2. The constructor compiles the expression once,
 * and throws if it is malformed; every search then goes through Compiled::Find, which looks for
 * one match from a given byte on. FindAll repeats that to the end of the text, and Replace is
 * built on its list.
 */
#include "engine/platform/pattern.h"

// Must precede the PCRE2 header, which uses it to map the plain function names to their 8-bit
// forms.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

#include <stdexcept>

#include "engine/core/utf8.h"

namespace {

// An empty view may hold a null pointer, so it is given a real one.
PCRE2_SPTR Units(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

std::string Explain(int error) {
  PCRE2_UCHAR message[256] = {};
  pcre2_get_error_message(error, message, sizeof message);
  return reinterpret_cast<const char*>(message);
}

}  // namespace

struct Pattern::Compiled {
  std::optional<Match> Find(std::string_view text, size_t from) const {
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(pcre2_match_data_create(1, nullptr),
                                                                                   pcre2_match_data_free);
    // Gets the whole text and a start rather than a shortened text, so that "^" and look-behinds
    // still see what comes before `from`.
    const int result = pcre2_match(code.get(), Units(text), text.size(), from, 0, data.get(), nullptr);
    if (result == PCRE2_ERROR_NOMATCH) return std::nullopt;
    // Only negative values are errors. 0 means that the groups did not fit into the single pair of
    // offsets, which still holds the whole match.
    if (result < 0) throw std::runtime_error("The search failed: " + Explain(result));
    const PCRE2_SIZE* range = pcre2_get_ovector_pointer(data.get());
    return Match{range[0], std::string(text.substr(range[0], range[1] - range[0]))};
  }

  std::shared_ptr<pcre2_code> code;
};

Pattern::Pattern(std::string_view expression, Case letterCase) {
  const uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_MULTILINE |
                           (letterCase == Case::Ignore ? PCRE2_CASELESS : 0);
  int error = 0;
  PCRE2_SIZE offset = 0;
  pcre2_code* code = pcre2_compile(Units(expression), expression.size(), options, &error, &offset, nullptr);
  if (!code) throw std::invalid_argument(fmt::format("{} at byte {} of \"{}\"", Explain(error), offset, expression));
  compiled = std::make_shared<Compiled>(Compiled{{code, pcre2_code_free}});
}

std::string Pattern::Escape(std::string_view text) {
  constexpr std::string_view kSpecial = "\\^$.|?*+()[]{}-";
  std::string expression;
  for (const char c : text) {
    if (kSpecial.find(c) != kSpecial.npos) expression += '\\';
    expression += c;
  }
  return expression;
}

bool Pattern::IsMatch(std::string_view text) const { return compiled->Find(text, 0).has_value(); }

std::vector<Pattern::Match> Pattern::FindAll(std::string_view text) const {
  std::vector<Match> matches;
  // For "a*" in "baa" this finds an empty match at 0, steps over "b", finds "aa" at 1, then an
  // empty match at 3, where it ends.
  for (size_t from = 0; const std::optional<Match> match = compiled->Find(text, from);) {
    matches.push_back(*match);
    from = match->offset + match->text.size();
    if (!match->text.empty()) continue;
    if (from == text.size()) break;
    Utf8::Next(text, from);  // or the empty match would be found for ever
  }
  return matches;
}

// The replacement goes in literally, with no group references. Replacing "a*" by "-" in "baa"
// gives "-b--", as empty matches count too.
std::string Pattern::Replace(std::string_view text, std::string_view replacement) const {
  std::string result;
  size_t copied = 0;
  for (const Match& match : FindAll(text)) {
    result.append(text.substr(copied, match.offset - copied)).append(replacement);
    copied = match.offset + match.text.size();
  }
  return result.append(text.substr(copied));
}
