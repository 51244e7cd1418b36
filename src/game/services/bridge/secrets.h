#pragma once

#include <string>
#include <string_view>

// Keeps tokens, receipts, signatures and keys out of the log.
namespace Nimbra::Secrets {

// "****" and the last four characters; without them when that would be all of it. An empty text stays empty.
std::string Mask(std::string_view secret);

// The same text with the value of every secret member masked, at any depth. It need not be well-formed JSON.
std::string MaskJson(std::string_view json);

}  // namespace Nimbra::Secrets
