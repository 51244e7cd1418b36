#include "desktop/plugin/plugin_files.h"

#include <set>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "game/services/bridge/secrets.h"

namespace Plugin {
namespace {

// The files that were there but could not be read. They may hold the only record of a paid order, so none of them is
// written over before it is kept aside.
std::set<std::string>& Unread() {
  static std::set<std::string>& paths = *new std::set<std::string>;
  return paths;
}

bool KeepAside(const std::string& path) {
  const std::string aside = Files::FreeName(path, "damaged");
  const Files::Outcome moved = Files::Rename(path, aside);
  if (!moved) {
    Log::Warning("[Plugin] {} could not be read, and stays as it is: {}", path, moved.error);
    return false;
  }
  Log::Warning("[Plugin] {} could not be read, and is kept as {}", path, aside);
  Unread().erase(path);
  return true;
}

}  // namespace

void ReadJson(const std::string& path, const std::function<void(const Json&)>& read) {
  Unread().erase(path);
  const Files::Contents file = Files::Read(path);
  if (file.status == Files::ReadStatus::Missing) return;
  const auto ignore = [&](std::string_view why) {
    Unread().insert(path);
    Log::Warning("[Plugin] {} is ignored: {}", path, why);
  };
  try {
    if (!file) throw std::runtime_error(file.error);
    read(Json::Parse(BytesToText(file.bytes)));
  } catch (const JsonError& error) {
    ignore(Nimbra::Secrets::MaskError(error));  // the store's file holds the tokens of its orders
  } catch (const std::exception& error) {
    ignore(error.what());
  }
}

bool WriteJson(const std::string& path, const Json& json) {
  if (Unread().contains(path) && !KeepAside(path)) return false;
  const Files::Outcome written = Files::Write(path, TextToBytes(json.Dump(2) + '\n'));
  if (!written) Log::Warning("[Plugin] {}", written.error);
  return static_cast<bool>(written);
}

}  // namespace Plugin
