#include "desktop/plugin/plugin_files.h"

#include "engine/core/log.h"
#include "engine/platform/file_keeping.h"
#include "game/services/bridge/secrets.h"

namespace Plugin {

// A file that was there but could not be read may hold the only record of a paid order, so it is left alone until a
// write keeps it aside.
void ReadJson(const std::string& path, const std::function<void(const Json&)>& read) {
  const Files::Contents file = FileKeeping::Read(path);
  if (file.status == Files::ReadStatus::Missing) return;
  const auto ignore = [&](std::string_view why) {
    if (file) FileKeeping::LeaveAlone(path);  // an unreadable one is left alone by the read, until it reads again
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
  if (FileKeeping::IsLeftAlone(path) && !FileKeeping::KeepAside(path, "damaged", LogKind::Warning)) return false;
  const Files::Outcome written = Files::Write(path, TextToBytes(json.Dump(2) + '\n'));
  if (!written) Log::Warning("[Plugin] {}", written.error);
  return static_cast<bool>(written);
}

}  // namespace Plugin
