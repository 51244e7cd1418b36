/*
 * Dispatches calls by name to the methods that a feature has put in its table. The arguments'
 * types are turned into a signature, which picks the method together with its name; the call is
 * then recorded, and only after that may it be made to throw, be logged as analytics or run. Query
 * is the one way into the table, and Constant and Command build on it.
 */
#include "desktop/plugin/feature.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/strings.h"
#include "game/services/bridge/secrets.h"

namespace Plugin {
namespace {

std::string SignatureOf(std::span<const Bridge::Value> arguments) {
  // The letters stand in the order of the variant's alternatives. The assertion checks their
  // number only, so a change of that order must be repeated here. Two texts and a bool give "ssb".
  constexpr std::string_view kLetters = "-bilfdso";
  static_assert(kLetters.size() == std::variant_size_v<Bridge::Value>);
  std::string signature;
  for (const Bridge::Value& argument : arguments) signature += kLetters[argument.index()];
  return signature;
}

// Turns one argument into JSON for the record. Nulls and objects become a null; a secret text is
// masked whole, and any other text goes through MaskJson.
struct Recorded {
  Json operator()(std::monostate) const { return {}; }
  Json operator()(const Shared<Bridge::Object>&) const { return {}; }
  Json operator()(const std::string& text) const {
    return secret ? Nimbra::Secrets::Mask(text) : Nimbra::Secrets::MaskJson(text);
  }
  Json operator()(auto plain) const { return plain; }

  bool secret;
};

}  // namespace

Feature::Feature(std::shared_ptr<Host> host, std::string name, Kind kind)
    : host(std::move(host)), name(std::move(name)), kind(kind) {}

Bridge::Value Feature::Invoke(std::string_view method, std::span<const Bridge::Value> arguments) {
  const std::string fullName = fmt::format("{}.{}", name, method);
  const std::string signature = SignatureOf(arguments);
  const auto found = std::ranges::find_if(methods, [&](const Method& each) {
    // Case is ignored so that "sSs" accepts three plain texts. Types are not converted: an int
    // does not match "l", nor a null "s".
    return each.name == method && Strings::EqualsIgnoringCase(each.signature, signature);
  });
  if (found == methods.end()) throw Bridge::Error(fmt::format("There is no method {}({})", fullName, signature));

  Json::Array recorded;
  for (size_t i = 0; i < arguments.size(); ++i) {
    // A match has as many letters as there are arguments, so this index is in range.
    recorded.push_back(std::visit(Recorded{found->signature[i] == 'S'}, arguments[i]));
  }
  const Json call = Json::Object{{"object", name}, {"method", method}, {"arguments", std::move(recorded)}};
  host->Record(call);
  // A call set to throw is already in the record, but reaches neither the analytics file nor its
  // body.
  if (std::ranges::count(host->options.throwing, fullName) > 0) throw Bridge::Error(fullName + " is set to throw");
  if (kind == Kind::Analytics) host->AppendAnalytics(call);
  return found->body(Arguments(arguments));
}

// Methods belong in the constructor: adding one from a running body could move the table under it.
// Bodies that capture this also tie the table to its own object.
void Feature::Query(std::string method, std::string signature, std::function<Bridge::Value(Arguments)> answer) {
  methods.push_back({std::move(method), std::move(signature), std::move(answer)});
}

void Feature::Constant(std::string method, Bridge::Value result) {
  Query(std::move(method), "", [result](Arguments) { return result; });
}

void Feature::Command(std::string method, std::string signature, std::function<void(Arguments)> action) {
  Query(std::move(method), std::move(signature), [action](Arguments arguments) {
    // An empty std::function throws when called, hence the test.
    if (action) action(arguments);
    return Bridge::Value();
  });
}

}  // namespace Plugin
