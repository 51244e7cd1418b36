/*
 * Plays the native side of the bridge for tests. Install registers a root object under the
 * plug-in's class name; a getter called on the root yields a feature object, and a call on that
 * one is spelt as text, appended to a log and answered from a table. The objects share one
 * FakePlugin, whose mutex is held while a feature call is logged and answered.
 */
#include "support/fake_plugin.h"

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace {

struct Spelling {
  std::string operator()(int64_t number) const { return fmt::format("{}L", number); }
  std::string operator()(float number) const { return fmt::format("{}f", number); }
  std::string operator()(double number) const { return fmt::format("{}d", number); }
  std::string operator()(int32_t number) const { return fmt::format("{}", number); }
  std::string operator()(bool flag) const { return flag ? "true" : "false"; }
  std::string operator()(const std::string& text) const { return text.starts_with('{') ? text : '"' + text + '"'; }
  // Catches the value types without an overload above: a non-template overload wins when both
  // match equally well.
  std::string operator()(const auto&) const { return "?"; }
};

}  // namespace

class FakePlugin::Object final : public Bridge::Object {
 public:
  // The root has no feature name.
  Object(std::shared_ptr<FakePlugin> plugin, std::string feature)
      : plugin(std::move(plugin)), feature(std::move(feature)) {}

  Bridge::Value Invoke(std::string_view method, std::span<const Bridge::Value> arguments) override {
    if (feature.empty()) return Feature(std::string(method.substr(3)));

    const std::string name = fmt::format("{}.{}", feature, method);
    std::vector<std::string> spelt;
    for (const Bridge::Value& argument : arguments) spelt.push_back(std::visit(Spelling(), argument));
    const std::lock_guard lock(plugin->mutex);
    plugin->calls.push_back(fmt::format("{}({})", name, Strings::Join(spelt, ", ")));
    if (plugin->throwing.contains(name)) throw Bridge::Error(name + " failed");
    // The subscript adds a default value for a method with no prepared result, so this read can
    // change the map and needs the lock.
    return plugin->results[name];
  }

  std::string ToString() const override { return "Fake" + feature; }

 private:
  Shared<Bridge::Object> Feature(const std::string& name) const {
    if (plugin->missing.contains(name)) throw Bridge::Error("There is no " + name);
    return MakeShared<Object>(plugin, name);
  }

  std::shared_ptr<FakePlugin> plugin;
  std::string feature;
};

std::shared_ptr<FakePlugin> FakePlugin::Install() {
  auto plugin = std::make_shared<FakePlugin>();
  plugin->results["RemoteConfig.getRemoteConfigValue"] = std::string();  // every start asks
  // The factory holds a share of the plugin, so objects made later still reach it after the test
  // drops its own pointer.
  Bridge::RegisterClass("com.tessfen.nimbra.Nimbra", [plugin] { return MakeShared<Object>(plugin, ""); });
  return plugin;
}

std::vector<std::string> FakePlugin::TakeCalls() {
  const std::lock_guard lock(mutex);
  return std::exchange(calls, {});
}

void FakePlugin::Send(std::string message, std::optional<std::string> payload) {
  Bridge::Send("Nimbra", std::move(message), std::move(payload));
}
