#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel {

// How a debug-console command is typed and explained. Letter case does not matter in the two words.
struct ConsoleAttribute {
  std::string cmdClass;
  std::string cmdMethod;
  std::string cmdInfo;  // left empty, the help lists the parameters
};

// The debug console's commands. Each module adds its own in a function that boot.cpp lists, in the order of "help":
//
//   ConsoleCommands::Add({"debug", "settimescale"}, &App::SetTimeScale, {"value"});
namespace ConsoleCommands {

struct MethodObject {
  std::string space;
  std::string name;
  std::string help;
  size_t parameterCount;
  std::function<void(std::span<const std::string> words)> info;
};

// The parameter types that a command can have. A word that is no number counts as 0.
template <class T>
struct Parameter;

template <>
struct Parameter<bool> {
  static constexpr std::string_view kTypeName = "bool";
  static bool From(const std::string& word);
};
template <>
struct Parameter<int> {
  static constexpr std::string_view kTypeName = "int";
  static int From(const std::string& word);
};
template <>
struct Parameter<float> {
  static constexpr std::string_view kTypeName = "float";
  static float From(const std::string& word);
};
template <>
struct Parameter<std::string> {
  static constexpr std::string_view kTypeName = "string";
  static const std::string& From(const std::string& word) { return word; }
};
template <>
struct Parameter<std::string_view> : Parameter<std::string> {};

// "id:int delayInSeconds:int"
std::string GenerateMethodHelp(const std::vector<std::string_view>& names, const std::vector<std::string_view>& types);
void AddMethod(MethodObject method);

template <class... Args>
void Add(ConsoleAttribute attribute, void (*handler)(Args...),
         const std::vector<std::string_view>& parameterNames = {}) {
  if (attribute.cmdInfo.empty()) {
    attribute.cmdInfo = GenerateMethodHelp(parameterNames, {Parameter<std::remove_cvref_t<Args>>::kTypeName...});
  }
  const auto call = [handler]([[maybe_unused]] std::span<const std::string> words) {
    [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
      handler(Parameter<std::remove_cvref_t<Args>>::From(words[kIndex])...);
    }
    (std::index_sequence_for<Args...>());
  };
  AddMethod({attribute.cmdClass, attribute.cmdMethod, attribute.cmdInfo, sizeof...(Args), call});
}

// Runs one typed line and logs what came of it. Answers false when the line is no call of any command. Of the commands
// with the line's two words, the one that takes as many values as the line has runs, or else the first.
bool Run(std::string_view text);

}  // namespace ConsoleCommands
}  // namespace Quorvel
