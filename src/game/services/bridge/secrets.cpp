#include "game/services/bridge/secrets.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/assets/json.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"

namespace Nimbra::Secrets {
namespace {

constexpr int kShown = 4;
constexpr std::string_view kBlanks = " \t\r\n";
// A bare value, which well-formed JSON ends at a blank, runs on to one of these, so that no word of a broken one is
// left out.
constexpr std::string_view kScalarEnd = ",}]\r\n";
// A key that holds one of these, in any letter case and whatever stands between its words, holds a secret:
// purchaseToken, iosReceipt, androidAuthCode, auth_code, game-key, user_password, API-KEY, session_id, Set-Cookie.
// Keys of other kinds stay clear: goldKey, publicKeyUrl, author.
constexpr std::string_view kSecretWords[] = {
    "token",      "receipt",    "signature",  "authcode",  "authorization", "secret",       "password",
    "passwd",     "pwd",        "passphrase", "passcode",  "credential",    "cookie",       "sessionid",
    "sessionkey", "bearer",     "jwt",        "gamekey",   "apikey",        "accesskey",    "privatekey",
    "storekey",   "licensekey", "authkey",    "masterkey", "signingkey",    "encryptionkey"};
// What may follow the secret word in the key of a count of them, such as the game's own: tokens, tokenCount,
// receipts_total. Only a whole number under it is a count; anything else stays a secret. A number after the word names
// one of them (receiptNumber), and is no count.
constexpr std::string_view kCounting[] = {"s",     "count",  "counts", "scount",  "snumber",
                                          "total", "stotal", "amount", "samount", "quantity"};
// Only things that are held or handed over can be counted so. A secret, a password, a passcode or a key is itself often
// a number, and a number under its name is that secret (secretNumber, passcodes, pwdCount).
constexpr std::string_view kCountable[] = {"token", "receipt", "signature"};

enum class KeyKind { Clear, Secret, Count };

KeyKind KindOf(std::string_view key) {
  std::string letters;
  for (const char c : key) {
    if (std::isalnum(static_cast<unsigned char>(c))) letters += static_cast<char>(std::tolower(c));
  }
  size_t end = 0;
  bool secret = false;
  bool countable = true;  // every secret word the key holds
  for (const std::string_view word : kSecretWords) {
    if (const size_t at = letters.rfind(word); at != letters.npos) {
      end = std::max(end, at + word.size());
      secret = true;
      countable = countable && std::ranges::find(kCountable, word) != std::end(kCountable);
    }
  }
  if (!secret) return KeyKind::Clear;
  const bool counting = std::ranges::find(kCounting, std::string_view(letters).substr(end)) != std::end(kCounting);
  return countable && counting ? KeyKind::Count : KeyKind::Secret;
}

bool IsSecret(std::string_view key) { return KindOf(key) != KeyKind::Clear; }

// A whole number of the size of the game's counts. A longer one, or one of another form, may be a secret of the wrong
// kind, as a number under "token" is.
bool IsCount(std::string_view value) {
  constexpr size_t kLongestCount = 9;
  return !value.empty() && value.size() <= kLongestCount && value.find_first_not_of("0123456789") == value.npos;
}

// The text with each byte that is no UTF-8, and each control character, which JSON writes only as an escape, as
// U+FFFD: a text that holds them still reads as what it says otherwise.
std::string Readable(std::string_view text) {
  std::u32string characters = Utf8::Decode(text);
  for (char32_t& c : characters) {
    if (c < U' ') c = Utf8::kReplacement;
  }
  return Utf8::Encode(characters);
}

// What a text of the message says when it is read as JSON.
std::optional<std::string> TextOf(const std::string& quoted) {
  const std::optional<Json> text = Json::TryParse(quoted);
  return text && text->IsText() ? std::optional(text->AsText()) : std::nullopt;
}

// A quoted text of the message, from its opening quote; one that was cut short runs to the end.
struct Quoted {
  std::string_view raw;  // with its quotes
  bool closed = false;

  Quoted(std::string_view json, size_t at) {
    size_t end = at + 1;
    while (end < json.size() && json[end] != '"') end += json[end] == '\\' ? 2 : 1;
    closed = end < json.size();
    raw = json.substr(at, closed ? end + 1 - at : json.npos);
  }

  // What it says, with its escapes read; none for one that cannot be read.
  std::optional<std::string> Text() const {
    if (!closed) return std::nullopt;
    return TextOf(std::string(raw));
  }

  // The same, with what is no text in it read as U+FFFD, so that a message it carries is still found.
  std::optional<std::string> ReadableText() const {
    if (!closed) return std::nullopt;
    if (std::optional<std::string> text = Text()) return text;
    return TextOf(Readable(raw));
  }

  std::string_view Inside() const { return raw.substr(1, raw.size() - (closed ? 2 : 1)); }

  // What one that was cut short says as far as it goes, without an escape that was cut in two.
  std::optional<std::string> TextSoFar() const {
    constexpr size_t kLongestEscape = 6;  // \u and four digits
    const std::string_view inside = Inside();
    // As it stands first, so that a character cut in two at its end is left out, not read as U+FFFD.
    for (const bool readable : {false, true}) {
      for (size_t cut = 0; cut <= std::min(kLongestEscape, inside.size()); ++cut) {
        const std::string_view kept = inside.substr(0, inside.size() - cut);
        const std::string quoted = "\"" + (readable ? Readable(kept) : std::string(kept)) + "\"";
        if (std::optional<std::string> text = TextOf(quoted)) return text;
      }
    }
    return std::nullopt;
  }
};

// Where the comment that begins at `at` ends, or `at` when none does. The plug-in's messages are read with comments
// allowed, so that blanks and comments alike stand between a key, its colon and its value.
size_t CommentEnd(std::string_view json, size_t at) {
  if (json.substr(at, 2) == "//") return std::min(json.find('\n', at), json.size());
  if (json.substr(at, 2) != "/*") return at;
  const size_t close = json.find("*/", at + 2);
  return close == json.npos ? json.size() : close + 2;
}

// The first place from `at` on that is neither a blank nor a comment; npos at the end.
size_t NextToken(std::string_view json, size_t at) {
  for (at = json.find_first_not_of(kBlanks, at); at != json.npos; at = json.find_first_not_of(kBlanks, at)) {
    const size_t after = CommentEnd(json, at);
    if (after == at) return at;
    at = after;
  }
  return at;
}

// Where the value that begins at `at` ends: a text, an object or array with all it holds, or a bare word.
size_t ValueEnd(std::string_view json, size_t at) {
  if (json[at] == '"') return at + Quoted(json, at).raw.size();
  if (json[at] != '{' && json[at] != '[') {
    const size_t end = std::min(json.find_first_of(kScalarEnd, at), json.size());
    return json.find_last_not_of(kBlanks, end - 1) + 1;  // the blanks before what ends it stay as they are
  }
  int depth = 0;
  while (at < json.size()) {
    const char c = json[at];
    if (c == '"') {
      at += Quoted(json, at).raw.size();
      continue;
    }
    if (const size_t after = CommentEnd(json, at); after != at) {
      at = after;
      continue;
    }
    if (c == '{' || c == '[') ++depth;
    if ((c == '}' || c == ']') && --depth == 0) return at + 1;
    ++at;
  }
  return at;
}

std::string Masked(std::string_view value) {
  if (value.starts_with('"')) {
    const Quoted quoted(value, 0);
    if (const std::optional<std::string> text = quoted.Text()) return Json(Mask(*text)).Dump();
    return "\"" + Mask(quoted.Inside()) + (quoted.closed ? "\"" : "");
  }
  if (value.starts_with('{') || value.starts_with('[')) return "\"****\"";
  if (value == "null" || value == "true" || value == "false") return std::string(value);
  return "\"" + Mask(value) + "\"";
}

// A link's query may carry a secret too, as "?access_token=..." or "&api_key=...": each value whose name is secret is
// masked up to what ends it, within a text of the message or in a line of no JSON.
std::string WithQueriesMasked(std::string text) {
  constexpr std::string_view kNameEnd = "=&#?\"' \t\r\n\\";
  constexpr std::string_view kValueEnd = "&#\"' \t\r\n\\,;)]}>";
  for (size_t at = text.find_first_of("?&"); at != text.npos; at = text.find_first_of("?&", at + 1)) {
    const size_t equals = text.find_first_of(kNameEnd, at + 1);
    if (equals == text.npos || text[equals] != '=' || equals == at + 1) continue;
    const KeyKind kind = KindOf(std::string_view(text).substr(at + 1, equals - at - 1));
    if (kind == KeyKind::Clear) continue;
    const size_t start = equals + 1;
    const size_t end = std::min(text.find_first_of(kValueEnd, start), text.size());
    const std::string_view value = std::string_view(text).substr(start, end - start);
    if (value.empty() || (kind == KeyKind::Count && IsCount(value))) continue;
    const std::string masked = Mask(value);
    text.replace(start, end - start, masked);
    at = start + masked.size() - 1;
  }
  return text;
}

bool IsSecretPlace(std::string_view place) {
  return std::ranges::any_of(Strings::Split(place, '/'), [](std::string_view key) { return IsSecret(key); });
}

}  // namespace

std::string Mask(std::string_view secret) {
  if (secret.empty()) return {};
  const int length = Utf8::Length(secret);
  return "****" + (length > kShown ? Utf8::Substring(secret, length - kShown) : std::string());
}

// Every quote may begin a key, so that a message that is cut or broken still has its secrets found.
std::string MaskJson(std::string_view json) {
  std::string masked;
  size_t copied = 0;
  for (size_t at = json.find('"'); at != json.npos; at = json.find('"', at + 1)) {
    const Quoted quoted(json, at);
    // A text that runs to the end holds every quote after its own, and each of those would run to the end too, as
    // none of them begins a key. It may carry a message that was cut short with it.
    if (!quoted.closed) {
      const std::optional<std::string> text = quoted.TextSoFar();
      if (!text || !Strings::Contains(*text, "\"")) break;
      if (const std::string inner = MaskJson(*text); inner != *text) {
        std::string open = Json(inner).Dump();
        open.pop_back();  // as cut short as it came
        masked.append(json.substr(copied, at - copied)).append(open);
        copied = json.size();
      }
      break;
    }
    const std::optional<std::string> text = quoted.ReadableText();
    const size_t after = at + quoted.raw.size();
    const size_t colon = NextToken(json, after);
    const bool isKey = quoted.closed && colon != json.npos && json[colon] == ':';

    const KeyKind kind = isKey ? KindOf(text.value_or(std::string(quoted.Inside()))) : KeyKind::Clear;
    const size_t start = kind == KeyKind::Clear ? json.npos : NextToken(json, colon + 1);
    const size_t end = start == json.npos ? json.npos : ValueEnd(json, start);
    if (kind == KeyKind::Count && end != json.npos && IsCount(json.substr(start, end - start))) {
      at = end - 1;
    } else if (kind != KeyKind::Clear) {
      if (start == json.npos) break;
      masked.append(json.substr(copied, start - copied)).append(Masked(json.substr(start, end - start)));
      copied = end;
      at = end - 1;
    } else if (!isKey && text && Strings::Contains(*text, "\"")) {
      // A message carried as a text, read once as it says.
      const std::string inner = MaskJson(*text);
      if (inner != *text) {
        masked.append(json.substr(copied, at - copied)).append(Json(inner).Dump());
        copied = after;
      }
      at = after - 1;
    }
  }
  return WithQueriesMasked(masked.append(json.substr(copied)));
}

std::string MaskUnder(std::string_view key, std::string_view value) {
  const KeyKind kind = KindOf(key);
  if (kind == KeyKind::Clear || (kind == KeyKind::Count && IsCount(value))) return MaskJson(value);
  return Mask(value);
}

std::string MaskError(const JsonError& error) {
  const std::optional<std::string>& quoted = error.Quoted();
  if (!quoted) return error.what();
  if (error.QuoteKind() == JsonError::Quote::Excerpt) return error.Quoting(Mask(*quoted));
  return error.Quoting(IsSecretPlace(error.Place()) ? Masked(*quoted) : MaskJson(*quoted));
}

}  // namespace Nimbra::Secrets
