/*
 * Drives the in-game console through a booted menu: lines go in through Log, wait in a queue, and
 * reach Console::Lines() and the scroll view as frames run. Most tests therefore switch debug mode
 * on, log, call Drain and only then look. They cover the colours, folding and cutting of lines,
 * the few labels made for the visible part, the command field and the saved log file. The frame
 * rate test needs no menu, as it calls plain functions.
 */
#include "game/debug/console/console.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/canvas/input.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "engine/scene/scene.h"
#include "game/data/config/config.h"
#include "game/framework/runtime/console_commands.h"
#include "support/menu_test.h"

namespace Quorvel {
namespace {

using testing::ElementsAre;

class ConsoleTest : public MenuTest {
 protected:
  // Every third frame moves one waiting line into the view.
  void Drain() { RunFrames(3 * 200); }

  // The newest line that begins so; other parts of the game log beside the test.
  static size_t IndexOf(std::string_view start) {
    const auto& lines = Console::Lines();
    // Counts down from the end; testing before the decrement keeps the unsigned index from
    // wrapping at 0. When nothing matches, the failure is recorded but the caller goes on with
    // index 0.
    for (size_t i = lines.size(); i-- > 0;) {
      if (lines[i].text.starts_with(start)) return i;
    }
    ADD_FAILURE() << "no line begins with " << start;
    return 0;
  }
  static const Console::LogText& Line(std::string_view start) { return Console::Lines().at(IndexOf(start)); }

  static Ref<Node> Shown() { return Scene::Find("Console"); }

  static std::vector<std::string> LabelTexts() {
    std::vector<std::string> texts;
    for (const Ref<Text>& label : Shown()->FindDescendant("content")->GetAllInChildren<Text>()) {
      // Labels without text are passed over, so the result counts only those that show a line.
      if (!label->GetText().empty()) texts.push_back(label->GetText());
    }
    return texts;
  }
};

TEST_F(ConsoleTest, AsShippedNoConsoleShowsAndTheSettingBringsItBack) {
  BootToMenu();
  EXPECT_FALSE(Console::Enabled());
  EXPECT_FALSE(Shown());
  Config::SetDebugMode(true);
  RunFrames();
  EXPECT_TRUE(Console::Enabled());
  ASSERT_TRUE(Shown());
  // The switch is also stored in the settings, not only held in memory.
  EXPECT_EQ(Settings::GetInt("FoundationConfigs.DebugMode"), 1);
}

TEST_F(ConsoleTest, LinesAreColouredByKindFoldedWhenRepeatedAndCutFromTheirEnd) {
  BootToMenu();
  Config::SetDebugMode(true);
  Drain();
  EXPECT_EQ(Console::Lines().front().text.rfind("Start Version ", 0), 0u);
  EXPECT_EQ(Console::Lines().front().color, (Color{0, 1, 0, 1}));

  Log::Error("Broken");
  TakeErrors();
  Drain();
  // Errors and warnings carry more text after their message, so the search includes the line
  // break; plain info lines have none.
  EXPECT_EQ(Line("Broken\n").color, (Color{1, 0, 0, 1}));
  Log::Warning("Careful");
  Log::Info("plain");
  Log::Info("plain");
  Log::Info("plain");
  Log::Info("other");
  Log::Info("plain");
  Drain();
  const auto& lines = Console::Lines();
  const size_t careful = IndexOf("Careful\n");
  ASSERT_LT(careful + 4, lines.size());
  EXPECT_EQ(lines[careful].color, (Color{1, 0.92156863f, 0.015686275f, 1}));
  // Only neighbours fold: the three in a row become one line with a count, while the one after
  // "other" starts a line of its own.
  EXPECT_EQ(lines[careful + 1].VisualText(), "(3) plain");
  EXPECT_EQ(lines[careful + 2].VisualText(), "other");
  EXPECT_EQ(lines[careful + 3].VisualText(), "plain");
  EXPECT_EQ(lines[careful + 3].color, (Color{1, 1, 1, 1}));

  // 35000 characters are cut into pieces of 15000 counted from the end, so the short remainder of
  // 5000 comes first.
  Log::Info(std::string(5000, 'a') + std::string(15000, 'b') + std::string(15000, 'c'));
  Drain();
  const size_t before = IndexOf(std::string(5000, 'a'));
  ASSERT_LT(before + 2, lines.size());
  EXPECT_EQ(lines[before].text, std::string(5000, 'a'));
  EXPECT_EQ(lines[before + 1].text, std::string(15000, 'b'));
  EXPECT_EQ(lines[before + 2].text, std::string(15000, 'c'));

  // Counted in 16-bit units, as the platform counts, and cut only between characters.
  Console::SetMaxTextLength(2);
  // That is 1 + 2 + 1 units, as the emoji takes two. From the end, y cannot be joined by half an
  // emoji, so it stands alone; the emoji fills a piece, and x is left as the first.
  Log::Info("x\U0001F600y");
  Drain();
  const size_t cut = IndexOf("x");
  ASSERT_LT(cut + 2, lines.size());
  EXPECT_EQ(lines[cut + 1].text, "\U0001F600");
  EXPECT_EQ(lines[cut + 2].text, "y");
}

TEST_F(ConsoleTest, OnlyTheLinesInsideTheViewportHaveLabels) {
  BootToMenu();
  Config::SetDebugMode(true);
  // At three frames a line, these need 360 of the 600 frames that Drain runs, which leaves room
  // for the lines logged at boot.
  for (int i = 0; i < 120; ++i) Log::Info("row {}", i);
  Drain();
  const std::vector<std::string> shown = LabelTexts();
  EXPECT_LT(shown.size(), 40u) << "of " << Console::Lines().size();
  EXPECT_THAT(shown, testing::Contains("row 119")) << "the view follows the newest line";
  EXPECT_THAT(shown, testing::Not(testing::Contains("row 0")));

  // Scrolled away from its end, the view stays where it is.
  const Ref<ScrollView> scroll = Shown()->FindDescendant("scrollbox")->Get<ScrollView>();
  // 1 is the top of the list, where the first line of the log stands.
  scroll->SetNormalizedPosition(1);
  Log::Info("newest");
  Drain();
  EXPECT_EQ(LabelTexts().front().rfind("Start Version", 0), 0u);
  EXPECT_THAT(LabelTexts(), testing::Not(testing::Contains("newest")));

  Tap("clearButton");
  RunFrames(3);
  EXPECT_TRUE(Console::Lines().empty());
  EXPECT_TRUE(LabelTexts().empty());
}

TEST_F(ConsoleTest, SwitchedOffAndOnItHearsEachLineOnceAndListsEachCommandOnce) {
  BootToMenu();
  Config::SetDebugMode(true);
  RunFrames();
  Config::SetDebugMode(false);
  RunFrames();
  EXPECT_FALSE(Shown());
  Log::Info("while off");
  Config::SetDebugMode(true);
  // Logged in the same frame as the switch, so listening must begin at once. A listener left over
  // from the first time would make the count 2.
  Log::Info("once");
  ConsoleCommands::Run("help");
  Drain();
  const std::string listing = Line("List of commands:\n").text;
  EXPECT_EQ(listing.rfind("List of commands:\nrateus show", 0), 0u);
  EXPECT_TRUE(std::ranges::none_of(Console::Lines(), [](const auto& line) { return line.text == "while off"; }));
  const auto once = std::ranges::find_if(Console::Lines(), [](const auto& line) { return line.text == "once"; });
  ASSERT_NE(once, Console::Lines().end());
  EXPECT_EQ(once->repeated, 1);
  // Dropping empty pieces keeps a closing line break from counting as a command.
  const std::vector<std::string> help = Strings::Split(listing, '\n', Strings::EmptyPieces::Drop);
  EXPECT_EQ(help.size(), 32u) << "the heading and 31 commands";
  EXPECT_EQ(help[31], "game notif (delayInSeconds) : Test local notification system");
}

TEST_F(ConsoleTest, TheRunButtonRunsTheTypedLineAndKeepsIt) {
  BootToMenu();
  Config::SetDebugMode(true);
  RunFrames();
  // The tap gives the field the focus that the typed text needs.
  Tap("userInput");
  Input::Type("debug settimescale 0.25");
  RunFrames();
  Tap("runButton");
  EXPECT_EQ(Time::Scale(), 0.25f);
  Tap("userInput");
  // Nothing is typed again: Enter runs the line that the field still holds.
  Input::PressKey(Input::Key::Enter);
  RunFrames();
  EXPECT_EQ(Logged().back(), "TimeScale: 0.25");
}

TEST_F(ConsoleTest, TheFrameRateIsFramesOverSeconds) {
  // 31 frames in 0.51 seconds are 60.78 a second, shown with one decimal.
  EXPECT_EQ(Console::FrameRateText(0.51f, 31), "FPS:\n60.8");
  EXPECT_EQ(Console::FrameRateText(2, 1), "FPS:\n0.5");
  // Both limits belong to the better colour: 30 is still green, and 10 still yellow.
  const std::pair<float, Color> colours[]{{30, {0, 1, 0, 1}},
                                          {29.9f, {1, 0.92156863f, 0.015686275f, 1}},
                                          {10, {1, 0.92156863f, 0.015686275f, 1}},
                                          {9.9f, {1, 0, 0, 1}}};
  for (const auto& [rate, colour] : colours) EXPECT_EQ(Console::FrameRateColor(rate), colour) << rate;
}

TEST_F(ConsoleTest, TheLogIsSavedWithWindowsLineEndsAndTheDeviceIdInGroups) {
  BootToMenu();
  Config::SetDebugMode(true);
  Log::Info("first\nsecond");
  Drain();
  const std::string id = Console::DisplayDeviceID();
  const std::vector<std::string> groups = Strings::Split(id, ' ');
  ASSERT_EQ(groups.size(), 8u) << id;
  for (const std::string& group : groups) EXPECT_EQ(group.size(), 4u) << id;

  Tap("savelogButton");
  const std::string saved = Logged().back();
  ASSERT_EQ(saved.rfind("Saved to " + Files::CacheFolder() + "/log", 0), 0u) << saved;
  // "Saved to " has 9 characters, so the rest is the path. Binary mode keeps the line ends as they
  // were written.
  std::ifstream file(saved.substr(9), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), {});
  EXPECT_TRUE(Strings::Contains(text, "first\r\nsecond\r\n")) << text.substr(0, 200);
  // Once each pair is taken out, a line feed that is left would be one without its carriage
  // return.
  EXPECT_FALSE(Strings::Contains(Strings::Replace(text, "\r\n", ""), "\n"));
}

}  // namespace
}  // namespace Quorvel
