#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "desktop/plugin/plugin_host.h"
#include "engine/platform/bridge.h"

namespace Plugin {

// An object of the stand-in: a table of methods, whose calls are recorded. Once made it stays for the run.
//
// A signature has a letter for each argument: b(ool), i(nt32), l(ong), f(loat), d(ouble), s(tring), and S for a text
// that is masked in the record.
class Feature : public Bridge::Object {
 public:
  class Arguments {
   public:
    explicit Arguments(std::span<const Bridge::Value> values) : values(values) {}

    const std::string& Text(size_t index) const { return std::get<std::string>(values[index]); }
    bool Flag(size_t index) const { return std::get<bool>(values[index]); }

   private:
    std::span<const Bridge::Value> values;
  };

  enum class Kind { Plain, Analytics };  // the calls of the latter also go to the analytics file

  Feature(std::shared_ptr<Host> host, std::string name, Kind kind = Kind::Plain);

  Bridge::Value Invoke(std::string_view method, std::span<const Bridge::Value> arguments) override;
  std::string ToString() const override { return name; }

  void Query(std::string method, std::string signature, std::function<Bridge::Value(Arguments)> answer);
  void Constant(std::string method, Bridge::Value result);  // without arguments
  // Without an action it is only recorded.
  void Command(std::string method, std::string signature, std::function<void(Arguments)> action = nullptr);

 protected:
  // The plug-in's yes and no in a text.
  static const char* Word(bool flag) { return flag ? "true" : "false"; }

  const std::shared_ptr<Host> host;

 private:
  struct Method {
    std::string name;
    std::string signature;
    std::function<Bridge::Value(Arguments)> body;
  };

  std::string name;
  Kind kind;
  std::vector<Method> methods;
};

}  // namespace Plugin
