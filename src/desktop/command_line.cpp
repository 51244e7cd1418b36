/*
 * Turns the command line into `LaunchOptions`. The game's own options and the caller's extras are
 * registered first, and the parser then fills the result through references and callbacks. A value
 * that a callback refuses becomes a `LaunchError` worded from the option's name and help.
 */
#include "desktop/command_line.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>

#include "desktop/app_info.h"
#include "desktop/launch_error.h"

namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// The whole text must be one number within the limits: "540px" fails because the parse stops
// before the end, and "63" because it is too small.
std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  if (error != std::errc() || end != text.data() + text.size() || side < kSmallestSide || side > kLargestSide)
    return {};
  return side;
}

// Splits at the first x, so "540x960" gives 540 and 960, while "540x960x2" fails on its second
// half, "960x2".
std::optional<glm::ivec2> ParseSize(std::string_view text) {
  const size_t cross = text.find('x');
  if (cross == text.npos) return {};
  const std::optional<int> width = ParseSide(text.substr(0, cross));
  const std::optional<int> height = ParseSide(text.substr(cross + 1));
  if (!width || !height) return {};
  return glm::ivec2(*width, *height);
}

void Add(CLI::App& app, const ExtraOption& option) {
  // The option is captured by value, since the callback runs during the parse, when the temporary
  // passed to `Add` is gone.
  const auto take = [option](const std::string& value) {
    if (!option.take(value)) throw LaunchError(fmt::format("{} \"{}\": expected {}", option.name, value, option.help));
  };
  if (option.valueName.empty()) {
    app.add_flag_callback(
        option.name, [take] { take(""); }, option.help);
  } else {
    app.add_option_function<std::string>(option.name, take, option.help)->type_name(option.valueName);
  }
}

}  // namespace

std::optional<LaunchOptions> ParseCommandLine(int argc, const char* const* argv, const std::string& program,
                                              const std::string& description, const std::vector<ExtraOption>& extras) {
  LaunchOptions options;
  CLI::App app(description, program);
  app.set_help_flag("-h,--help", "print this help");
  app.set_version_flag("--version", fmt::format("{} {}", program, DesktopAppInfo().version), "print the version");
  Add(app, {"--home", "DIR", "a folder for the saved game and the settings",
            [&](const std::string& value) { return !(options.home = value).empty(); }});
  Add(app, {"--size", "WxH", fmt::format("a window size such as 540x960, from {} to {}", kSmallestSide, kLargestSide),
            [&](const std::string& value) { return (options.size = ParseSize(value)).has_value(); }});
  // Each `--assets` takes one folder, so a positional argument after it is not swallowed as
  // another.
  app.add_option("--assets", options.assets, "the resource folder; given again, one to lay over it")
      ->type_name("DIR")
      ->allow_extra_args(false);
  app.add_option("--scene", options.scene, "the first scene, from Scenes/")->type_name("NAME");
  Add(app, {"--notification", "JSON", "the data of a tapped notification that starts the game",
            [&](const std::string& value) { return options.notification = value, true; }});
  app.add_flag("--check-assets", options.checkAssets, "load every asset, list the faults and exit");
  for (const ExtraOption& extra : extras) Add(app, extra);

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Requests for the help or the version arrive as exceptions too. `Success` derives from
    // `ParseError`, so it must be caught first, or they would be reported as errors.
    app.exit(request);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw LaunchError(fmt::format("{} (try --help)", error.what()));
  }
  return options;
}
