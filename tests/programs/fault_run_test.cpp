#include <fmt/format.h>

#include <array>
#include <cstring>
#include <fstream>

#include "engine/assets/json.h"
#include "engine/platform/files.h"
#include "programs/program_test.h"

namespace {

using testing::HasSubstr;

// A short play, from the middle of the chapters: a pause, a battle begun, a quit, a sudden death.
constexpr std::string_view kPlay = R"(menu
background
foreground
tap playButton
await State_Game
wait 3
quit
menu
wait 2
kill
menu
)";

// Reads the head of the saved record by the layout that the file keeps, apart from the game's own reader.
struct SavedHead {
  int32_t version = 0;
  int32_t sessions = 0;
  int32_t battleCount = 0;
  int32_t gems = 0;
  int32_t coins = 0;
};

int32_t Word(const std::string& bytes, size_t& at) {
  if (at + 4 > bytes.size()) throw std::runtime_error("the record is cut");
  int32_t word = 0;
  std::memcpy(&word, bytes.data() + at, 4);  // little-endian, as this machine is
  at += 4;
  return word;
}

// A counter is kept as three words: a mask, the value under it, and the value's complement.
int32_t Counter(const std::string& bytes, size_t& at) {
  const int32_t mask = Word(bytes, at);
  const int32_t masked = Word(bytes, at);
  const int32_t complement = Word(bytes, at);
  if ((masked ^ mask) != ~complement) throw std::runtime_error("a counter's words disagree");
  return masked ^ mask;
}

SavedHead ReadHead(const std::string& bytes) {
  SavedHead head;
  size_t at = 0;
  head.version = Word(bytes, at);
  head.sessions = Word(bytes, at);
  at += 1 + 1 + 2 + 6 * 4;  // two flags, the active days, the first session's date
  head.battleCount = Word(bytes, at);
  head.gems = Counter(bytes, at);
  head.coins = Counter(bytes, at);
  return head;
}

class FaultRun : public ProgramTest {
 protected:
  Result Play(const std::string& fault, const std::string& home) {
    const std::string script =
        fmt::format("allow \"Can't\"\nallow \"damaged\"\nprofile {}\nfault {}\n{}",
                    (Checkout() / "tests/scenarios/profiles/chapter_3.json").string(), fault, kPlay);
    return Execute({"varrow-drive", "--home", home, "-"}, script);
  }
};

// Every file operation of the play fails in turn, for each way it can: the player's progress outlasts every restart,
// every file of the home stays readable apart from the game, and a failed save is told on screen.
TEST_F(FaultRun, EveryFileOperationFailsInTurnAndNothingIsLost) {
  const Result counted = Play("0 count", "counted");
  ASSERT_EQ(counted.status, 0) << counted.log;
  const std::string tail = counted.output.substr(counted.output.rfind("file operations: ") + 17);
  const int operations = std::stoi(tail);
  ASSERT_GT(operations, 20);
  const SavedHead clean = ReadHead(ReadFile("counted/data/Profile.Data"));

  for (int number = 1; number <= operations; ++number) {
    for (const char* kind : {"space", "io", "permission", "kill"}) {
      const std::string home = fmt::format("run_{}_{}", number, kind);
      SCOPED_TRACE(home);
      const Result result = Play(fmt::format("{} {}", number, kind), home);
      ASSERT_EQ(result.status, 0) << result.log.substr(result.log.size() > 3000 ? result.log.size() - 3000 : 0);

      const SavedHead head = ReadHead(ReadFile(home + "/data/Profile.Data"));
      EXPECT_EQ(head.version, clean.version);
      EXPECT_GE(head.sessions, clean.sessions - 1) << "at most the last start may be lost";
      EXPECT_EQ(head.gems, clean.gems);
      EXPECT_GE(head.coins, clean.coins);
      EXPECT_TRUE(Json::TryParse(ReadFile(home + "/settings.json"))) << "the settings stay whole";
      if (result.log.find("Can't save the file") != std::string::npos) {
        EXPECT_THAT(result.log, HasSubstr("Saved the file again")) << "a failed save is tried until it holds";
      }
    }
  }
}

}  // namespace
