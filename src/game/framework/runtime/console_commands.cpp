/*
 * Keeps the list of console commands and runs typed lines against it. AddMethod stores each
 * command with its two words in lower case; Run splits a line at blanks, picks a command by its
 * first two words and the number of values, and hands it the remaining words, which the Parameter
 * types convert.
 */
#include "game/framework/runtime/console_commands.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace Quorvel::ConsoleCommands {
namespace {

std::vector<MethodObject>& Commands() {
  // Created at the first use, so a command can be added at any moment of the start.
  static std::vector<MethodObject> methods;
  return methods;
}

std::string Usage(const MethodObject& method) { return method.space + " " + method.name + " " + method.help; }

void LogHelp() {
  std::string message = Commands().empty() ? "No command founded!" : "List of commands:\n";
  for (const MethodObject& method : Commands()) message += Usage(method) + "\n";
  Log::Info(message);
}

bool Refuse(std::string_view reason) {
  Log::Info(reason);
  return false;
}

}  // namespace

// Any word but "true" counts as false, "1" included.
bool Parameter<bool>::From(const std::string& word) { return Strings::EqualsIgnoringCase(word, "true"); }
int Parameter<int>::From(const std::string& word) { return Strings::ParseInt(word).value_or(0); }
float Parameter<float>::From(const std::string& word) { return Strings::ParseFloat(word).value_or(0); }

std::string GenerateMethodHelp(const std::vector<std::string_view>& names, const std::vector<std::string_view>& types) {
  std::vector<std::string> items;
  // Each type needs a name: with fewer names than types, at() throws. Surplus names are ignored.
  for (size_t i = 0; i < types.size(); ++i) items.push_back(fmt::format("{}:{}", names.at(i), types[i]));
  return Strings::Join(items, " ");
}

void AddMethod(MethodObject method) {
  method.space = Strings::ToLower(method.space);
  method.name = Strings::ToLower(method.name);
  Commands().push_back(std::move(method));
}

bool Run(std::string_view text) {
  if (Strings::EqualsIgnoringCase(text, "help")) {
    LogHelp();
    return true;
  }
  Log::Info("Execute: {}", text);
  const std::vector<std::string> words = Strings::Split(text, ' ');
  // The two words must be there before subspan(2) is taken; a line of exactly two gives an empty
  // list of values.
  if (words.size() < 2) return Refuse("Nothing to execute!");

  const auto arguments = std::span(words).subspan(2);
  const auto named = [&](const MethodObject& method) {
    return method.space == Strings::ToLower(words[0]) && method.name == Strings::ToLower(words[1]);
  };
  // Commands that share their words are told apart by the number of values; the first one answers a line that fits
  // none of them.
  auto found = std::ranges::find_if(Commands(), [&](const MethodObject& method) {
    return named(method) && method.parameterCount == arguments.size();
  });
  if (found == Commands().end()) found = std::ranges::find_if(Commands(), named);
  if (found == Commands().end()) return Refuse("Command not found!");
  // A copy, so the command stays intact if running it adds to the list.
  const MethodObject method = *found;
  // A command without parameters is not refused for surplus words; it ignores them.
  if (method.parameterCount > 0 && arguments.size() != method.parameterCount) {
    return Refuse("Mismatched parameters!\n" + Usage(method));
  }
  Guarded([&] { method.info(arguments); });
  return true;
}

}  // namespace Quorvel::ConsoleCommands
