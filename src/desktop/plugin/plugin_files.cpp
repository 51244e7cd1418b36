#include "desktop/plugin/plugin_files.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace Plugin {

void ReadJson(const std::string& path, const std::function<void(const Json&)>& read) {
  const Files::Contents file = Files::Read(path);
  if (file.status == Files::ReadStatus::Missing) return;
  try {
    if (!file) throw std::runtime_error(file.error);
    read(Json::Parse(BytesToText(file.bytes)));
  } catch (const std::exception& error) {
    Log::Warning("[Plugin] {} is ignored: {}", path, error.what());
  }
}

bool WriteJson(const std::string& path, const Json& json) {
  const Files::Outcome written = Files::Write(path, TextToBytes(json.Dump(2) + '\n'));
  if (!written) Log::Warning("[Plugin] {}", written.error);
  return static_cast<bool>(written);
}

}  // namespace Plugin
