/*
 * Reads the command line into a Run and plays its script, or only checks the assets. The callbacks
 * write straight into run and script and answer whether they take the value. Rules that span
 * several options are checked after the whole command line is read, since the options may come in
 * any order. All of it runs inside Launch::Guard, whose result is the exit code.
 */
#include <charconv>

#include "desktop/launch.h"
#include "desktop/launch_error.h"
#include "driver/fixture_controls.h"
#include "driver/run.h"

namespace {

bool ParseSeed(const std::string& text, int64_t& seed) {
  // from_chars stops at the first character it cannot use, so the end is compared too: "12x" is
  // refused, as are an empty text and a number beyond 64 bits.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  return error == std::errc() && end == text.data() + text.size();
}

bool ParseClock(const std::string& text, DateTime& clock) {
  const std::optional<DateTime> parsed = DateTime::ParseIso(text);
  // A text that does not parse leaves the clock as it was.
  if (parsed) clock = *parsed;
  return parsed.has_value();
}

int CheckAssets(const LaunchOptions& options) {
  Launch::RegisterTypes();
  RegisterFixtureTypes();
  Launch::MountAssets(options);
  return Launch::CheckAssets() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  return Launch::Guard("varrow-drive", [&] {
    Run run;
    std::string script;
    // The help text is built before any callback runs, so it shows the clock's default.
    const auto options = ParseCommandLine(
        argc, argv, "varrow-drive", "Plays Varrow by a script, without a display. docs/scenarios.md lists the lines.",
        {{"--seed", "N", "a whole number that seeds the run (0 unless given)",
          [&](const std::string& value) { return ParseSeed(value, run.seed); }},
         {"--clock", "TIME", "a local time to start at (" + run.clock.ToIso() + " unless given)",
          [&](const std::string& value) { return ParseClock(value, run.clock); }},
         {"--pictures", "DIR", "a folder for the screenshots, in place of the one each names",
          [&](const std::string& value) { return !(run.pictures = value).empty(); }},
         {"--open-times", "FILE", "draws every frame, and adds a line to the file for each screen and popup opened",
          [&](const std::string& value) { return !(run.openTimes = value).empty(); }},
         {"--paced", "", "with --open-times, gives each frame 1/60 s of the wall clock at least, as a display would",
          [&](const std::string&) { return run.paced = true; }},
         {"--follow", "", "with SCRIPT -, plays each line as soon as it comes, for a program that answers the state",
          [&](const std::string&) { return run.follow = true; }},
         {"SCRIPT", "FILE", "a script, or - for standard input",
          [&](const std::string& value) { return !(script = value).empty(); }}});
    if (!options) return EXIT_SUCCESS;
    // The asset check needs no script, so it comes before SCRIPT is required.
    if (options->checkAssets) return CheckAssets(*options);
    if (script.empty()) throw LaunchError("SCRIPT is missing (try --help)");

    run.options = *options;
    if (run.follow && script != "-") throw LaunchError("--follow reads the script from standard input: give SCRIPT -");
    // A followed script is not read ahead, since its lines are still to come while it plays.
    if (!run.follow) run.script = ReadScript(script);
    return PlayScript(std::move(run));
  });
}
