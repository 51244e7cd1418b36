#pragma once

#include <string>
#include <string_view>

// Keeps tokens, receipts, signatures and keys out of the log.
namespace Nimbra::Secrets {

// "****" and the last four characters; without them when that would be all of it. An empty text stays empty.
std::string Mask(std::string_view secret);

// The same text with the value of every secret member masked, at any depth and of any kind, also inside a text that
// holds a message of its own. A key is read with its escapes and in any letter case: every key that speaks of a token,
// receipt, signature, auth code or secret counts. Comments may stand where blanks may, as the plug-in's messages are
// read. The text need not be well-formed JSON.
std::string MaskJson(std::string_view json);

}  // namespace Nimbra::Secrets
