#include <gtest/gtest.h>

#include "engine/assets/json.h"
#include "engine/platform/files.h"
#include "programs/program_test.h"

namespace {

class SavedBattle : public ProgramTest {};

// A battle resumed from its sixth minute, played on by the bot and sent to the background in its eighth: the physics,
// the weapons' aim and the spawns all decide what the save holds. The fixture was written by the x86-64 build, and the
// test runs on 64-bit ARM too, where the game must write the very same bytes.
TEST_F(SavedBattle, IsTheSameBytesOnEveryProcessor) {
  const std::string profiles = (Checkout() / "tests/scenarios/profiles").string();
  const Result result = Execute({"varrow-drive", "-", "--seed", "4", "--home", "home"},
                                "profile " + profiles +
                                    "/unfinished_battle.json\n"
                                    "await Popup_Confirm\ntap \"Confirm\"\nawait State_Game\n"
                                    "autoplay 75\nexpect /battle/finish == \"None\"\nbackground\nstate\nkill\n");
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

}  // namespace
