/*
 * Checks that typed values survive in a JSON file under the test's home directory, and what
 * happens when that file is damaged, unreadable or can't be written. Values change in memory
 * first; a frame or Application::Quit saves them, and Restart reads them back from the file. Where
 * a test reads the saved files directly, it calls Files::Flush first.
 */
#include "engine/platform/settings.h"

#include <cfloat>
#include <cmath>

#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/runtime/application.h"
#include "support/engine_test.h"
#include "support/growth.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingsTest : public EngineTest {
 protected:
  void Restart() { Platform::OpenHome(Home()); }

  const std::string file = Home() / "settings.json";
};

TEST_F(SettingsTest, ValuesKeepTheirTypesThroughARestart) {
  Settings::SetInt("int", -7);
  // A whole float has to come back as a float: stored as a plain 1, it would make GetInt below
  // return 1 instead of the fallback 5.
  Settings::SetFloat("whole float", 1);
  Settings::SetFloat("float", 0.1f);
  Settings::SetFloat("largest", FLT_MAX);
  Settings::SetString("te\"xt", "é\n");
  Settings::SetInt("gone", 1);
  Settings::Delete("gone");
  // NaN is refused with an error and the 0.1 set before stays, as the read after the restart
  // shows.
  Settings::SetFloat("float", NAN);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("can't hold")));
  RunFrames();
  Restart();

  EXPECT_EQ(Settings::GetInt("int"), -7);
  EXPECT_EQ(Settings::GetFloat("whole float"), 1);
  EXPECT_EQ(Settings::GetFloat("float"), 0.1f);
  EXPECT_EQ(Settings::GetFloat("largest"), FLT_MAX);
  EXPECT_EQ(Settings::GetString("te\"xt"), "é\n");
  EXPECT_EQ(Settings::GetInt("whole float", 5), 5);
  EXPECT_FALSE(Settings::Has("gone"));

  Settings::DeleteAll();
  // No frame runs after DeleteAll, so quitting alone has to save the emptied store.
  Application::Quit();
  Restart();
  EXPECT_FALSE(Settings::Has("int"));
}

TEST_F(SettingsTest, WritesOnceForAChangeAndRetriesAFailureEverySecondWithoutAWord) {
  int writes = 0;
  int failures = 3;
  // Counting only the Create step counts each attempt once. The first three attempts fail as
  // failures goes 3, 2, 1, and the fourth succeeds.
  Files::SetWriteGate([&](Files::WriteStep step, const std::string&) {
    if (step != Files::WriteStep::Create) return 0;
    ++writes;
    return failures-- > 0 ? ENOSPC : 0;
  });
  for (int frame = 0; frame < 5; ++frame) {
    Settings::SetInt("a", 1);
    Settings::SetInt("b", 2);
    RunFrames();
  }
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(Settings::SaveError(), ENOSPC);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't save the settings")));

  // One retry falls in this stretch and fails. The next 2.1 seconds hold the third attempt, which
  // fails, and the fourth, which succeeds, so nothing is left to write afterwards.
  RunSeconds(1.05);
  EXPECT_EQ(writes, 2);
  RunSeconds(2.1);
  EXPECT_EQ(writes, 4);
  EXPECT_THAT(TakeErrors(), ElementsAre()) << "each retry goes without a word";
  EXPECT_EQ(Settings::SaveError(), 0);
  EXPECT_THAT(Logged(), testing::Contains("The settings are saved again"));
  RunSeconds(2);
  EXPECT_EQ(writes, 4);
  Restart();
  EXPECT_EQ(Settings::GetInt("b"), 2);
}

TEST_F(SettingsTest, DamageCostsOnlyWhatItHit) {
  for (const char* damaged : {"{\"a\": 1", "[1]", ""}) {
    ASSERT_TRUE(Files::Write(file, TextToBytes(damaged)));
    Restart();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged"))) << damaged;
  }
  RunFrames();
  Restart();
  EXPECT_THAT(TakeErrors(), ElementsAre()) << "the damaged file was not replaced";

  // A copy left from the damage above would occupy the name that the check below expects for the
  // new one.
  for (const auto& entry : std::filesystem::directory_iterator(Home())) {
    if (entry.path().filename().string().starts_with("settings.json.")) std::filesystem::remove(entry.path());
  }
  // A list is no setting, 4294967297 is 2^32 + 1 and beyond a 32-bit int, and 1e300 is beyond a
  // float, so only "good" can be read.
  const std::string unheld = R"({"list": [], "huge": 4294967297, "far": 1e300, "good": 3})";
  ASSERT_TRUE(Files::Write(file, TextToBytes(unheld)));
  Restart();
  EXPECT_EQ(Settings::GetInt("good"), 3);
  EXPECT_FALSE(Settings::Has("list") || Settings::Has("huge") || Settings::Has("far"));
  // What the store cannot hold is not written over without a copy, and that is made once.
  RunFrames();
  Files::Flush();
  EXPECT_EQ(BytesToText(Files::Read(file + ".damaged").bytes), unheld);
  Restart();
  RunFrames();
  Files::Flush();
  EXPECT_EQ(Settings::GetInt("good"), 3);
  EXPECT_FALSE(Files::Exists(file + ".damaged2"));
}

TEST_F(SettingsTest, ADamagedFileIsKeptAsideBeforeTheDefaultsReplaceIt) {
  for (const std::string& damaged : {std::string("{\"a\": 1"), std::string("[1]"), std::string(40, '\0')}) {
    ASSERT_TRUE(Files::Write(file, TextToBytes(damaged)));
    Restart();
    Settings::SetInt("b", 2);
    RunFrames();
    Files::Flush();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));
    EXPECT_EQ(BytesToText(Files::Read(file + ".damaged").bytes), damaged);
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr(file + ".damaged")));
    Restart();
    EXPECT_EQ(Settings::GetInt("b"), 2);
    std::filesystem::remove(file + ".damaged");
  }
}

// However many keys the file holds, reading it and saving one of them takes time in proportion.
TEST_F(SettingsTest, AFileOfVeryManyKeysIsReadAndSavedAtOnce) {
  // The file is written first, and the returned closure holds the work to compare. The larger run
  // has ten times the keys, 200,000, and its file is still there for the lookups at the end.
  const double growth = CostGrowth(20'000, [&](int keys) {
    std::string text = "{";
    for (int key = 0; key < keys; ++key) text += fmt::format("\"key {}\": {},", key, key);
    text += "\"last\": 0}";
    EXPECT_TRUE(Files::Write(file, TextToBytes(text)));
    return [&] {
      Restart();
      Settings::SetInt("last", 1);
      RunFrames();
      Files::Flush();
    };
  });
  EXPECT_LT(growth, kNearlyInProportion) << "as ten times the keys cost";
  Restart();
  EXPECT_EQ(Settings::GetInt("key 199999"), 199'999);
  EXPECT_EQ(Settings::GetInt("last"), 1);
}

TEST_F(SettingsTest, AnUnreadableFileIsLeftAlone) {
  // The link points nowhere, so the path is taken but can't be opened. That it is still a link
  // after Quit shows that no save replaced it.
  std::filesystem::create_symlink("on a drive that is away", file);
  Restart();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't read the settings")));
  Settings::SetInt("a", 1);
  Application::Quit();
  EXPECT_EQ(Settings::GetInt("a"), 1);
  EXPECT_TRUE(std::filesystem::is_symlink(file));
}

}  // namespace
