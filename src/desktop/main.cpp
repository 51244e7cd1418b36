/*
 * Takes the desktop game from its command line to its end. main parses the options, registers the
 * types and mounts the assets, then either checks the assets and stops or hands over to Play,
 * which sets up the folder, window, loop, services and sound before it boots the game and runs the
 * loop.
 */
#include <fmt/format.h>

#include <cctype>
#include <random>

#include "desktop/command_line.h"
#include "desktop/home.h"
#include "desktop/launch.h"
#include "desktop/launch_error.h"
#include "desktop/main_loop.h"
#include "desktop/window.h"
#include "engine/audio/audio.h"
#include "game/boot.h"

namespace {

// The distribution's default range is 0 to the largest int64_t, so the number is never negative.
int64_t Entropy() {
  std::random_device device;
  return std::uniform_int_distribution<int64_t>()(device);
}

// The player may have started the game from a menu, where nobody reads standard error.
Home OpenHome(const LaunchOptions& options) {
  try {
    return Home(options.home.empty() ? Home::DefaultFolder().string() : options.home, Entropy());
  } catch (const LaunchError& error) {
    std::string text =
        fmt::format("{}.\n\nMend the folder, or free some space, then start the game again.", error.what());
    // There is a first character even if the error has no message, since the format adds a full
    // stop. The cast is needed because toupper is undefined for a negative char.
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    ShowErrorWindow(text);
    throw;
  }
}

void Play(const LaunchOptions& options) {
  const Home home = OpenHome(options);
  // Locals go in reverse order, so the window outlives the loop, which keeps a reference to it.
  const Window window(options.size);
  MainLoop loop(window);
  Launch::InstallServices(home, options.notification);
  Audio::OpenDevice();
  Boot::Start(options.scene);
  loop.Run();
  Audio::CloseOutput();
}

}  // namespace

int main(int argc, char** argv) {
  return Launch::Guard("varrow", [&] {
    const auto options = ParseCommandLine(argc, argv, "varrow", "Varrow, an arena action game.");
    if (!options) return EXIT_SUCCESS;
    Launch::RegisterTypes();
    Launch::MountAssets(*options);
    // This comes before Play, so a check of the assets opens neither the home folder nor a window.
    if (options->checkAssets) return Launch::CheckAssets() ? EXIT_SUCCESS : EXIT_FAILURE;
    Play(*options);
    return EXIT_SUCCESS;
  });
}
