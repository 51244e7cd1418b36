/*
 * Runs varrow-drive on small fixture scenes, feeds it a script, mostly over standard input, and
 * judges it from outside by exit status, log and output. Drive builds the command line, and
 * ExpectFailures runs tables of scripts whose last line must be the one that fails. Files that a
 * script needs or leaves behind lie in the scratch folder, where ReadPng picks up screenshots to
 * compare their pixels. Runs in one test that name the same home share its saved state, so their
 * order matters there.
 */
#include <SDL_image.h>

#include <algorithm>

#include "engine/render/bitmap.h"
#include "programs/program_test.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

class DriveProgram : public ProgramTest {
 protected:
  Result Drive(const std::string& scene, const std::string& script, std::vector<std::string> options = {}) {
    // The program's name and "-", which stands for a script on standard input, go in front, so a
    // test's own options follow them.
    options.insert(options.begin(), {"varrow-drive", "-"});
    return Execute(OnFixture(options, scene), script);
  }

  // Each script must fail at its last line and must not end in a line break, as the expected line
  // number is one more than its breaks: three breaks give "stdin:4: ". The "state" added after it
  // would print something if the run went on, so the empty output proves that it stopped. It also
  // means that no script here may print before it fails.
  void ExpectFailures(std::initializer_list<std::pair<std::string, std::string>> scriptsAndReasons) {
    for (const auto& [script, reason] : scriptsAndReasons) {
      SCOPED_TRACE(script);
      const Result result = Drive("Hazards", script + "\nstate\n");
      const int lastLine = 1 + std::ranges::count(script, '\n');
      EXPECT_EQ(result.status, 1);
      EXPECT_THAT(result.log, AllOf(HasSubstr(fmt::format("stdin:{}: ", lastLine)), HasSubstr(reason)));
      EXPECT_EQ(result.output, "");
    }
  }

  // Throws when the picture cannot be loaded. Whatever format the PNG came in is converted to four
  // bytes a pixel in the order red, green, blue, alpha, with rows packed at width times 4, so that
  // pixels can be compared by value.
  Bitmap ReadPng(const std::string& file) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> png(IMG_Load((Scratch() / file).c_str()),
                                                                   SDL_FreeSurface);
    if (!png) throw std::runtime_error(SDL_GetError());
    Bitmap bitmap(png->w, png->h);
    SDL_ConvertPixels(png->w, png->h, png->format->format, png->pixels, png->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.pixels.data(), png->w * 4);
    return bitmap;
  }
};

TEST_F(DriveProgram, ALineThatCannotBeReadNamesItselfBeforeAnythingRuns) {
  // The first script opens with a good "state", yet ExpectFailures wants no output: the whole
  // script has to be read before its first line is played.
  ExpectFailures({
      {"state\n\n# a comment\njump 3", "unknown line \"jump\""},
      {"wait", "SECONDS is missing"},
      {"wait soon", "must be a number"},
      {"wait nan", "must be a number"},
      {"quit -1", "negative"},
      {"back twice", "\"twice\""},
      {"tap \"Open", "closing quote"},
      {"expect /frame >= 1", "OP must be"},
      {"expect /screen == State_Main", "must be JSON"},
      {"include absent.steps", "absent.steps"},
  });
}

TEST_F(DriveProgram, ItReachesOnlyWhatAPlayerCould) {
  // A tap has to land where a finger would: with the popup open, tapButton still exists, but the
  // tap is refused and the log names the popup that would get it.
  ExpectFailures({
      {"tap \"Nothing\"", "no such thing"},
      {"tap hiddenButton", "hidden"},
      {"tap \"Disabled\"", "disabled"},
      {"tap popupButton\nwait 1\ntap tapButton", "would go to ui/Popup_Fixture"},
      {"tap 270 950", "nothing there"},
      {"background\ntap tapButton", "background"},
      {"scroll tapButton", "scroll view"},
  });
}

TEST_F(DriveProgram, AFailedLineEndsTheRunAndTellsWhatWasOnScreen) {
  // The failure is followed by the state, which is why the first reason spans two lines. One
  // second is 60 frames, so after "wait 1" the check "< 60" fails by exactly one. In the case of
  // throwButton the allowed text is a different one, so the error still counts.
  ExpectFailures({
      {"wait 1\nexpect /frame < 60", "/frame is 60\n  frame: 60"},
      {"tap popupButton\nexpect /labels contains \"Absent\"", "popups: [\"Popup_Fixture\"]"},
      {"expect /nothing != 1", "no \"nothing\""},
      {"expect /popups > 1", "cannot be compared"},
      {"await Popup_Fixture 2", "not on top within 2 s"},
      {"console no such", "no command"},
      {"allow \"another error\"\nquit\ntap throwButton", "thrown on request"},
      {"kill\ntap crashButton", "the game died"},
  });
}

TEST_F(DriveProgram, AScreenshotFailsOnWhatNoPlayerShouldSee) {
  // The text goes in as an argument of the format, so the braces of "Level {0}" reach the script
  // untouched. The doubled backslash leaves a literal \n inside the script's quotes, for the
  // program to read as the end of typing. The screenshot is the third line, and that is where the
  // failure is expected.
  const auto showing = [](const std::string& text) {
    return fmt::format("tap field\ntype \"{}\\n\"\nscreenshot shot.png", text);
  };
  ExpectFailures({
      {showing("Level {0}"), "ui/status/echo shows a placeholder"},
      {showing("missing_key_2"), "string table lacks"},
      {showing("missingKey"), "string table lacks"},
      {showing("Far too many words for one line of this label, and so they need a second and even a third line of it"),
       "ui/status/echo overflows"},
      {"tap strayButton\nscreenshot shot.png", "ui/lostButton lies off screen"},
  });
  // Near misses that must pass: short texts with digits, capitals or a dot that resemble keys but
  // are fit to show.
  for (const char* text : {"x10K", "free", "Lv.3"}) EXPECT_EQ(Drive("Hazards", showing(text)).status, 0) << text;
}

TEST_F(DriveProgram, AnAllowedErrorPassesInEveryProcessAndAtStartUp) {
  WriteFile("home/settings.json", "{ torn");
  EXPECT_EQ(Drive("Hazards", "wait 1", {"--home", "home"}).status, 1);

  // Written again so that this run meets the same torn file, whatever the first run made of it.
  WriteFile("home/settings.json", "{ torn");
  // The button is tapped only after the kill, so its error comes from the second process, while
  // the torn settings are met at start-up. Both must be covered by the allowances at the top of
  // the script.
  const Result result =
      Drive("Hazards", "allow \"on request\"\nallow \"settings.json\"\nkill\ntap throwButton", {"--home", "home"});
  EXPECT_EQ(result.status, 0) << result.log;
  EXPECT_THAT(result.log, HasSubstr("thrown on request"));
}

// A program that answers the state sends the next lines only after it, so each line must play as it comes; a restart
// reads again what came before it.
TEST_F(DriveProgram, AFollowedScriptPlaysEachLineAsItComesAndGoesOnAfterARestart) {
  const std::vector<std::string> follow{"--follow", "--home", "home"};
  const Result result = Drive("Hazards", "allow \"on request\"\nstate\nkill\ntap throwButton\nstate\njump 3\n", follow);
  EXPECT_EQ(result.status, 1);
  // Two lines, although the kill lies between the two states: a restart that printed the first
  // state again would make three.
  EXPECT_EQ(std::ranges::count(result.output, '\n'), 2) << "the lines before the bad one were played";
  EXPECT_THAT(result.log, AllOf(HasSubstr("thrown on request"), HasSubstr("stdin:6: "), HasSubstr("unknown line")));

  EXPECT_EQ(Drive("Hazards", "wait 0.1\n\n# the end\n", follow).status, 0);
  const std::vector<std::string> fromFile = OnFixture({"varrow-drive", "--follow", "script"}, "Hazards");
  EXPECT_THAT(Execute(fromFile).log, HasSubstr("give SCRIPT -"));
}

TEST_F(DriveProgram, IncludesAreFoundBesideTheScriptAndMayNotLoop) {
  // The path counts from the script's own folder, not from where the program runs. The same file
  // is included twice on purpose: both must play, hence "taps 2".
  WriteFile("scripts/main.scenario", "include shared/tap.steps\ninclude shared/tap.steps\nstate\n");
  WriteFile("scripts/shared/tap.steps", "tap tapButton\n");
  const std::vector<std::string> command = OnFixture({"varrow-drive", "scripts/main.scenario"}, "Controls");
  EXPECT_THAT(Execute(command).output, HasSubstr("taps 2,"));

  WriteFile("scripts/shared/tap.steps", "\ninclude ../main.scenario\n");
  EXPECT_THAT(Execute(command).log, AllOf(HasSubstr("tap.steps:2"), HasSubstr("includes itself")));
}

TEST_F(DriveProgram, TheSeedDecidesTheRunAndNoHomeIsLeftBehind) {
  const std::string script = "tap rollButton\nstate\nmonkey 10\nstate\nkill 5\ntap rollButton\nstate\n";
  const Result first = Drive("Controls", script, {"--seed", "7"});
  ASSERT_EQ(first.status, 0) << first.log;
  EXPECT_EQ(Drive("Controls", script, {"--seed", "7"}).output, first.output);

  // Each state is one line of JSON. For the last one the search starts two characters from the
  // end, to step over the final line break: in "a\nb\n" it finds the break before b. The output
  // must therefore hold at least two lines when the last is asked for.
  const auto stateOn = [](const std::string& output, bool last) {
    return Json::Parse(last ? output.substr(output.rfind('\n', output.size() - 2))
                            : output.substr(0, output.find('\n')));
  };
  const Json before = stateOn(first.output, false);
  const Json other = stateOn(Drive("Controls", script, {"--seed", "8"}).output, false);
  // Relies on the roll's text being the third label that the fixture's state lists.
  const auto dice = [](const Json& state) { return state["labels"].Items().at(2)["text"].AsText(); };
  EXPECT_NE(other["frame"].AsInteger(), before["frame"].AsInteger());
  EXPECT_NE(dice(other), dice(before));
  EXPECT_NE(dice(stateOn(first.output, true)), dice(before)) << "a restarted game repeats its draws";

  // No run above names a home, so a folder found here would be one that a run left behind.
  for (const auto& entry : std::filesystem::directory_iterator(Scratch())) EXPECT_FALSE(entry.is_directory()) << entry;
}

// Stuck is a place that nothing a player does leads away from, however the monkey's play is cut into stretches; a
// place it keeps coming back to, but can leave, is not.
TEST_F(DriveProgram, TheMonkeyFailsOnAPlaceItCannotLeave) {
  const Result trapped = Drive("Hazards", "tap trapButton\nmonkey 100\nstate\nmonkey 100\n");
  EXPECT_EQ(trapped.status, 1);
  EXPECT_THAT(trapped.log, HasSubstr("stdin:4: monkey 100: nothing the monkey did has left no screen > Popup_Trap"));

  const Result free = Drive("Controls", "monkey 100\nstate\nmonkey 100\n");
  EXPECT_EQ(free.status, 0) << free.log;
  // Stretches of 90 and 80 make 170 and pass, where 100 and 100 above fail. Were the wait of 120
  // counted too, this run would fail as well.
  EXPECT_EQ(Drive("Hazards", "tap trapButton\nmonkey 90\nwait 120\nmonkey 80\n").status, 0)
      << "only the monkey's play counts";
}

TEST_F(DriveProgram, TheEndOfAScriptIsAnOrderlyQuitButALastKillIsNot) {
  const std::vector<std::string> home{"--home", "home"};
  // All three runs share one home, so its counts add up. The first starts and quits; the second
  // starts but ends in a kill, which the comment after it must not turn into a restart; the third
  // is start 3 and still sees one quit.
  ASSERT_EQ(Drive("Controls", "wait 0.1", home).status, 0);
  ASSERT_EQ(Drive("Controls", "wait 0.1\nkill\n# nothing follows", home).status, 0);
  EXPECT_THAT(Drive("Controls", "wait 0.1\nstate", home).output, HasSubstr("starts 3, quits 1,"));
}

TEST_F(DriveProgram, TheShowcaseGoesAllTheWayFromFilesToPixels) {
  const Result result =
      Drive("Showcase", "wait 3\nscreenshot calm.png\ntap sparkButton\nwait 1\nscreenshot new/sparks.png",
            {"--size", "720x1280"});
  ASSERT_EQ(result.status, 0) << result.log;
  const Bitmap calm = ReadPng("calm.png");
  const Bitmap sparks = ReadPng("new/sparks.png");
  ASSERT_EQ(std::pair(sparks.width, sparks.height), std::pair(720, 1280));

  // Counts exact matches in the rows from top up to, but not including, bottom. The end is made by
  // indexing the pixels, so bottom must stay below the bitmap's height, 1280 here.
  const auto count = [](const Bitmap& bitmap, int top, int bottom, Pixel color) {
    return std::count(&bitmap.pixels[top * bitmap.width], &bitmap.pixels[bottom * bitmap.width], color);
  };
  constexpr Pixel kWhite{255, 255, 255, 255}, kInk{0x23, 0x20, 0x3a, 255}, kYellow{0xff, 0xd2, 0x3f, 255},
      kGreen{0x6f, 0xdc, 0x4a, 255}, kPink{0xff, 0x5c, 0xa8, 255};
  EXPECT_GT(count(calm, 0, 140, kWhite), 2000) << "the title";
  EXPECT_GT(count(calm, 0, 140, kInk), 2000) << "its outline";
  EXPECT_EQ(count(calm, 0, 380, kGreen), 0) << "the crowd has fallen";
  EXPECT_GT(count(calm, 380, 720, kGreen), 30'000) << "and lies apart in the bowl";
  EXPECT_EQ(count(calm, 0, 720, kPink), 0);
  EXPECT_GT(count(sparks, 0, 720, kPink), 2000);
  // Seven pixels apart in one row: the outline at x 153 must have given way to the button's fill
  // by x 160.
  EXPECT_EQ(std::pair(calm.At(153, 810), calm.At(160, 810)), std::pair(kInk, kYellow))
      << "the button's edge stays thin";
  EXPECT_EQ(count(calm, 1251, 1279, kYellow), 0) << "the list is clipped";
}

}  // namespace
