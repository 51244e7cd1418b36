#pragma once

#include <string>
#include <string_view>

class JsonError;

// Keeps tokens, receipts, signatures and keys out of the log.
namespace Nimbra::Secrets {

// "****" and the last four characters; without them when that would be all of it. An empty text stays empty.
std::string Mask(std::string_view secret);

// The same text with the value of every secret member masked, at any depth and of any kind, also inside a text that
// holds a message of its own. A key is read with its escapes, in any letter case and whatever separates its words:
// every key that speaks of a token, receipt, signature, auth code, secret, password, or of a game, API, private or
// store key counts (auth_code, AuthCode, auth-code, apiKey).
// Comments may stand where blanks may, as the plug-in's messages are read. The text need not be well-formed JSON: a
// bare value runs to the end of its line, or to the next comma or closing bracket.
std::string MaskJson(std::string_view json);

// A value that is known by its key, as a remote value is: masked whole under a key that names a secret, as MaskJson
// masks a member, and as MaskJson would mask it elsewhere.
std::string MaskUnder(std::string_view key, std::string_view value);

// What a reader's error says, with what it quotes of the JSON masked as MaskJson would mask it there: whole under a
// secret key, its secret members elsewhere. A piece of a text that is no JSON may be anything, so it is masked whole.
std::string MaskError(const JsonError& error);

}  // namespace Nimbra::Secrets
