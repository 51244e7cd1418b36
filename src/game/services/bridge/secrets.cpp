#include "game/services/bridge/secrets.h"

#include <algorithm>

#include "engine/core/utf8.h"

namespace Nimbra::Secrets {
namespace {

constexpr int kShown = 4;
constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kSecretKeys[] = {R"("token")",           R"("androidSignature")", R"("iosReceipt")",
                                            R"("androidAuthCode")", R"("iosSignature")",     R"("secretKey")",
                                            R"("gameKey")"};

// Where the text value of a member with that key begins, when such a member starts at `at`.
size_t ValueStart(std::string_view json, size_t at, std::string_view key) {
  if (!json.substr(at).starts_with(key)) return json.npos;
  at += key.size();
  for (const char expected : {':', '"'}) {
    at = json.find_first_not_of(kBlanks, at);
    if (at == json.npos || json[at++] != expected) return json.npos;
  }
  return at;
}

// The closing quote, or the end of a text that was cut short.
size_t ValueEnd(std::string_view json, size_t at) {
  while (at < json.size() && json[at] != '"') at += json[at] == '\\' ? 2 : 1;
  return std::min(at, json.size());
}

}  // namespace

std::string Mask(std::string_view secret) {
  if (secret.empty()) return {};
  const int length = Utf8::Length(secret);
  return "****" + (length > kShown ? Utf8::Substring(secret, length - kShown) : std::string());
}

std::string MaskJson(std::string_view json) {
  std::string masked;
  size_t copied = 0;
  for (size_t at = json.find('"'); at != json.npos; at = json.find('"', at + 1)) {
    for (const std::string_view key : kSecretKeys) {
      const size_t start = ValueStart(json, at, key);
      if (start == json.npos) continue;
      masked += json.substr(copied, start - copied);
      at = copied = ValueEnd(json, start);
      masked += Mask(json.substr(start, copied - start));
      break;
    }
  }
  return masked.append(json.substr(copied));
}

}  // namespace Nimbra::Secrets
