/*
 * Starts varrow and varrow-drive with command lines that they must refuse or answer at once, and
 * checks the exit status and what they print. No game is played here; the cases stop at options,
 * home folders, displays and asset files.
 */
#include <algorithm>

#include "desktop/home.h"
#include "programs/program_test.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;

using VarrowProgram = ProgramTest;

TEST_F(VarrowProgram, RefusesBadInputInOneLineThatNamesIt) {
  // A plain file stands where a home folder is wanted, and in "blocked" a file takes the name of
  // the home's own data folder.
  WriteFile("a_file", "");
  WriteFile("blocked/data", "");
  // Keeps this home open until the test ends, so the programs started below find it in use.
  const ::Home busy(Scratch() / "busy", 1);

  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"varrow", "--frobnicate"}, "--frobnicate"},
      {{"varrow", "--home"}, "--home"},
      {{"varrow", "--size", "540"}, "--size \"540\""},
      {{"varrow", "--size", "0x960"}, "--size \"0x960\""},
      {{"varrow", "--assets", "nowhere"}, "\"nowhere\""},
      {{"varrow", "--scene", "Nope"}, "Scenes/Nope"},
      {{"varrow", "--home", "a_file"}, "home folder \"a_file\""},
      {{"varrow", "--home", "blocked"}, "home folder \"blocked\""},
      {{"varrow", "--home", "busy"}, "another game is already running"},
      {{"varrow"}, "varrow-drive"},
      {{"DISPLAY=:31999", "varrow"}, "varrow-drive"},
      {{"varrow-drive"}, "SCRIPT"},
      {{"varrow-drive", "absent.scenario"}, "absent.scenario"},
      {{"varrow-drive", "--seed", "1.5", "-"}, "--seed \"1.5\""},
      {{"varrow-drive", "--clock", "2026-02-30T09:00:00", "-"}, "--clock \"2026-02-30"},
      {{"varrow-drive", "--home", "busy", "-"}, "another game is already running"},
  };
  // Exactly one line break is allowed in the log, so a second message or a trace after the refusal
  // fails the case too.
  for (const auto& [command, named] : cases) {
    SCOPED_TRACE(testing::PrintToString(command));
    const Result result = Execute(command);
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.log, HasSubstr(named));
    EXPECT_EQ(std::ranges::count(result.log, '\n'), 1) << result.log;
  }
}

TEST_F(VarrowProgram, AnswersHelpAndVersionWithoutADisplay) {
  const Result help = Execute({"varrow", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.output, HasSubstr("--check-assets"));
  EXPECT_THAT(Execute({"varrow", "--version"}).output, MatchesRegex("varrow [0-9.]+\n"));
}

TEST_F(VarrowProgram, TheAssetCheckNamesTheFileAndThePlaceOfAFault) {
  const Result sound = Execute(OnFixture({"varrow-drive", "--check-assets"}, "boot"));
  EXPECT_EQ(sound.status, 0) << sound.log;

  // A word stands where the size of a text should be a number. The check must give the path down
  // to that very field, not just the file.
  WriteFile("own/Broken.json", R"({"children": {"title": {"Text": {"size": "large"}}}})");
  const Result broken = Execute({"varrow", "--check-assets", "--assets", "own"});
  EXPECT_EQ(broken.status, 1);
  EXPECT_THAT(broken.log, AllOf(HasSubstr("Broken.json"), HasSubstr("children/title/Text/size")));
}

}  // namespace
