/*
 * Holds the shared steps of starting the game on a desktop, from reporting errors to putting the
 * platform's services in place. The types are registered and the assets mounted before the assets
 * can be checked. The services need an opened home, which gives them the device id and the plug-in
 * folder.
 */
#include "desktop/launch.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "desktop/app_info.h"
#include "desktop/command_line.h"
#include "desktop/desktop_device.h"
#include "desktop/home.h"
#include "desktop/launch_error.h"
#include "desktop/logged_services.h"
#include "desktop/plugin/plugin.h"
#include "desktop/window.h"
#include "engine/assets/assets.h"
#include "game/boot.h"

namespace fs = std::filesystem;

namespace Launch {

int Guard(std::string_view program, const std::function<int()>& main) {
  try {
    return main();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program, error.what());
    return EXIT_FAILURE;
  }
}

void RegisterTypes() {
  Boot::RegisterTypes();
  Plugin::RegisterTypes();
}

void MountAssets(const LaunchOptions& options) {
  std::vector<std::string> folders = options.assets;
  // The default folder lies beside the program's real file, whatever the working folder is:
  // /opt/game/run leads to /opt/game/assets.
  if (folders.empty()) folders.push_back(fs::read_symlink("/proc/self/exe").replace_filename("assets"));
  for (const std::string& folder : folders) {
    // With an error code given, a folder that cannot be examined counts as missing and does not
    // throw an error of its own.
    if (std::error_code error; !fs::is_directory(folder, error)) {
      throw LaunchError(fmt::format("there is no resource folder \"{}\" (see --assets)", folder));
    }
  }
  Assets::Mount(folders);

  const std::string scene = "Scenes/" + options.scene;
  if (!options.checkAssets && std::ranges::count(Assets::Index(), scene, &Assets::IndexEntry::path) == 0) {
    throw LaunchError(
        fmt::format("there is no {}.json in \"{}\" (see --scene)", scene, fmt::join(folders, "\" or \"")));
  }
}

bool CheckAssets() {
  std::vector<Problem> problems = Assets::CheckAll();
  // The shell loads the window's icon by its name.
  std::erase_if(problems, [](const Problem& problem) {
    // The name is compared without its extension, and only a warning about the file as a whole is
    // dropped; a fault in the icon is still reported.
    return problem.warning && problem.place.empty() && problem.file.substr(0, problem.file.rfind('.')) == kWindowIcon;
  });
  for (const Problem& problem : problems) {
    fmt::print(stderr, "{}: {}\n", problem.warning ? "warning" : "error", problem.ToString());
  }
  const size_t warnings = std::ranges::count(problems, true, &Problem::warning);
  fmt::print("Assets: {}, faults: {}, warnings: {}\n", Assets::Index().size(), problems.size() - warnings, warnings);
  // Five problems with three warnings leave two faults and answer false. No problems at all answer
  // true, as 0 equals 0.
  return warnings == problems.size();
}

void InstallServices(const Home& home, std::optional<std::string> notification) {
  AppInfo::Set(DesktopAppInfo());
  Device::Install(std::make_shared<DesktopDevice>(home.DeviceId()));
  LocalNotifications::Install(std::make_shared<LoggedNotifications>(std::move(notification)));
  Intents::Install(std::make_shared<LoggedIntents>());
  Vibrator::Install(std::make_shared<LoggedVibrator>());
  Plugin::Install(home.PluginFolder());
}

}  // namespace Launch
