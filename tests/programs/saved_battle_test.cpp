#include <gtest/gtest.h>

#include "engine/assets/json.h"
#include "engine/platform/files.h"
#include "programs/program_test.h"

namespace {

class SavedBattle : public ProgramTest {
 protected:
  static std::string ResumeAndPlayOn();
  static constexpr const char* kSeed = "1";
};

// A battle resumed from its sixth minute, played on by the bot and sent to the background in its eighth: the physics,
// the weapons' aim and the spawns all decide what the save holds. The fixture was written by the x86-64 build, and the
// test runs on 64-bit ARM too, where the game must write the very same bytes.
std::string SavedBattle::ResumeAndPlayOn() {
  const std::string profiles = (Checkout() / "tests/scenarios/profiles").string();
  return "profile " + profiles +
         "/unfinished_battle.json\n"
         "await Popup_Confirm\ntap \"Confirm\"\nawait State_Game\n"
         "autoplay 75\nexpect /battle/finish == \"None\"\nbackground\nstate\nkill\n";
}

TEST_F(SavedBattle, IsTheSameBytesOnEveryProcessor) {
  const Result result = Execute({"varrow-drive", "-", "--seed", kSeed, "--home", "home"}, ResumeAndPlayOn());
  ASSERT_EQ(result.status, 0) << result.log;
  const std::filesystem::path fixtures = Checkout() / "tests/fixtures/saves";
  const Json expectedFields = Json::Parse(BytesToText(Files::Read((fixtures / "in_battle.json").string()).bytes));
  const Json fields = Json::Parse(result.output)["profile"];
  EXPECT_TRUE(fields["unfinishedBattle"]["enable"].AsBool());
  EXPECT_EQ(fields.Dump(1), expectedFields.Dump(1));
  EXPECT_TRUE(Files::Read((Scratch() / "home/data/Profile.Data").string()).bytes ==
              Files::Read((fixtures / "in_battle.data").string()).bytes)
      << "the bytes differ";
}

// What is only heard or seen draws from a source of its own: the hits of the enemies, heard at one pitch instead of a
// spread of them, leave the battle as it was.
TEST_F(SavedBattle, DoesNotHangOnTheSoundsPitch) {
  WriteFile("overlay/Sounds/Hits/enemies.json", [&] {
    std::string family = ReadFile((Checkout() / "assets/Sounds/Hits/enemies.json").string());
    const std::string spread = "\"pitch\": {\"min\": 0.9, \"max\": 1.1}";
    const size_t at = family.find(spread);
    EXPECT_NE(at, std::string::npos) << "the enemies' hits have no spread of pitch to take away";
    return at == std::string::npos ? family : family.replace(at, spread.size(), "\"pitch\": 1");
  }());
  const std::vector<std::string> command = {"varrow-drive", "-", "--seed", kSeed};
  std::vector<std::string> plain = command, level = command;
  plain.insert(plain.end(), {"--home", "plain"});
  level.insert(level.end(), {"--home", "level", "--assets", (Checkout() / "assets").string(), "--assets", "overlay"});
  const Result first = Execute(plain, ResumeAndPlayOn());
  const Result second = Execute(level, ResumeAndPlayOn());
  ASSERT_EQ(first.status, 0) << first.log;
  ASSERT_EQ(second.status, 0) << second.log;
  EXPECT_TRUE(Files::Read((Scratch() / "plain/data/Profile.Data").string()).bytes ==
              Files::Read((Scratch() / "level/data/Profile.Data").string()).bytes)
      << "the pitch of a sound changed the battle";
}

}  // namespace
