#include "desktop/home.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "desktop/launch_error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/file_keeping.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Refuse(const fs::path& folder, std::string_view reason) {
  throw LaunchError(fmt::format("cannot use the home folder \"{}\": {}", folder.string(), reason));
}

// The id lies beside data/ and the settings, because clearing those must not turn this into another device. The game
// writes it as one line; a file that holds a NUL byte, or more than an empty first line, is damaged and kept aside
// before a new id takes its place.
std::string KeptDeviceId(const fs::path& file, int64_t seed) {
  const Files::Contents kept = Files::Read(file);
  if (kept.status == Files::ReadStatus::Unreadable) throw std::runtime_error(kept.error);
  const std::string text = BytesToText(kept.bytes);
  std::string id = text.substr(0, text.find('\n'));
  const bool damaged = text.find('\0') != text.npos || (id.empty() && !text.empty() && text != "\n");
  if (!damaged && !id.empty()) return id;

  id.clear();
  RandomGenerator random(seed);
  for (int word = 0; word < 4; ++word) id += fmt::format("{:08x}", random.NextBits());
  if (damaged) {
    Log::Warning("The device id in {} is damaged; the device gets a new one", file.string());
    if (!FileKeeping::KeepAside(file.string(), "damaged", LogKind::Warning)) return id;  // for this run alone
  }
  if (const Files::Outcome written = Files::Write(file, TextToBytes(id + '\n')); !written) {
    throw std::runtime_error(written.error);
  }
  return id;
}

}  // namespace

fs::path Home::DefaultFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "varrow";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/varrow";
  throw LaunchError("neither XDG_DATA_HOME nor HOME is set: name a home folder with --home");
}

Home::Home(const fs::path& place, int64_t idSeed) : folder(fs::absolute(place)), lock(place) {
  try {
    Platform::OpenHome(folder);
    if (const Files::Outcome made = Files::CreateFolder(PluginFolder()); !made) throw std::runtime_error(made.error);
    deviceId = KeptDeviceId(folder / "device_id", idSeed);
  } catch (const std::runtime_error& error) {
    Refuse(place, error.what());
  }
}

Home::Lock::Lock(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) Refuse(folder, error.message());
  if (access(folder.c_str(), R_OK | W_OK | X_OK) != 0) Refuse(folder, std::strerror(errno));
  descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) Refuse(folder, std::strerror(errno));
  // Any other failure is a file system without locks, where the game is better played unguarded than not at all.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    Refuse(folder, "another game is already running on it");
  }
}

Home::Lock::~Lock() { close(descriptor); }
