/*
 * Seal wraps a value's JSON text with an MD5 signature salted by Core, and Open checks that
 * signature before it parses the inner text.
 */
#include "game/framework/storage/json_ex.h"

#include "engine/core/utf8.h"
#include "game/framework/storage/core.h"

namespace Quorvel::JsonEx {
namespace {

std::string SignatureOf(std::string_view data) { return Core::ComputeMD5(data, Core::Salt()); }

}  // namespace

void SafeJson::Describe(Fields& fields) {
  fields("data", data);
  fields("signature", signature);
}

std::string SafeJson::Seal(const Json& value, bool pretty) {
  // The value travels as a string, so the signature covers its exact characters, and `pretty` can
  // indent the wrapper without touching them.
  const std::string data = value.Dump();
  return ToJson(SafeJson{data, SignatureOf(data)}).Dump(pretty ? 4 : -1);
}

std::optional<Json> SafeJson::Open(std::string_view text, bool validateSignature) {
  // Counts characters, so a bare "{}" gives none instead of reaching the parser.
  if (Utf8::Length(text) < 3) return std::nullopt;
  SafeJson sealed;
  FromJson(Json::Parse(text), sealed);
  if (validateSignature && sealed.signature != SignatureOf(sealed.data)) return std::nullopt;
  return Json::Parse(sealed.data);
}

}  // namespace Quorvel::JsonEx
