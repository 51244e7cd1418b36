/*
 * Ties the file, settings and bridge services together: one call settles where they keep things,
 * and the frame and pause calls pass on to them in a fixed order.
 */
#include "engine/platform/platform.h"

#include <stdexcept>

#include "engine/platform/bridge.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"

namespace Platform {
namespace {

std::string& OpenFolder() {
  static std::string& folder = *new std::string;
  return folder;
}

}  // namespace

void OpenHome(const std::string& folder) {
  if (folder.empty()) throw std::runtime_error("The home folder needs a name");
  const std::string data = folder + "/data";
  const std::string cache = folder + "/cache";
  for (const std::string& each : {data, cache}) {
    const Files::Outcome made = Files::CreateFolder(each);
    if (!made) throw std::runtime_error(made.error);
  }
  Files::SetFolders(data, cache);
  Settings::Open(folder + "/settings.json");
  // Noted last, so that a throw above leaves HomeFolder at its former value.
  OpenFolder() = folder;
}

const std::string& HomeFolder() { return OpenFolder(); }

void BeginFrame() {
  Files::DeliverResults();
  Bridge::DeliverMessages();
}

void EndFrame() { Settings::SaveChanges(); }

void Flush() {
  // The settings go first, so that the flush also covers their write.
  Settings::Save();
  Files::Flush();
}

}  // namespace Platform
