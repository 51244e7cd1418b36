#include "game/debug/console/console.h"

#include "engine/scene/scene.h"
#include "game/framework/storage/core.h"

namespace Quorvel {
namespace {

Ref<Console>& LiveConsole() {
  static Ref<Console> console;
  return console;
}

}  // namespace

bool Console::Enabled() { return static_cast<bool>(LiveConsole()); }

void Console::SetEnabled(bool enabled) {
  if (enabled == Enabled()) return;
  if (!enabled) return LiveConsole()->GetNode()->DestroyImmediately();

  const Template<Console> source = Assets::LoadTemplate<Console>("Quorvel/Console");
  if (!source) return Log::Error("The debug console's template \"Quorvel/Console\" is missing");
  LiveConsole() = Clone(source);
}

std::string Console::DisplayDeviceID() {
  const std::string& id = Core::DeviceId();
  std::string grouped;
  for (size_t start = 0; start < id.size(); start += 4) grouped += (start > 0 ? " " : "") + id.substr(start, 4);
  return grouped;
}

}  // namespace Quorvel
