#include <fmt/format.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <future>
#include <thread>

#include "engine/assets/json.h"
#include "engine/platform/encoding.h"
#include "programs/program_test.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A short play from the middle of the chapters: a pause, a battle begun and left by a quit, a sudden death on the main
// menu, and each start after them.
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

// What the game may log while a file operation fails: its saves and reads that fail, and what it sets aside.
constexpr std::string_view kAllowed = "allow \"Can't\"\nallow \"damaged\"\n";

// The head of the saved record, read by the layout that the file keeps, apart from the game's own reader.
struct SavedHead {
  int32_t version = 0;
  int32_t sessions = 0;
  int32_t battleCount = 0;
  int32_t gems = 0;
  int32_t coins = 0;
};

class RecordReader {
 public:
  explicit RecordReader(std::string bytes) : bytes(std::move(bytes)) {}

  int32_t Word() {
    if (at + 4 > bytes.size()) throw std::runtime_error("the record is cut");
    int32_t word = 0;
    std::memcpy(&word, bytes.data() + at, 4);  // little-endian, as this machine is
    at += 4;
    return word;
  }
  // Three words: a mask, the value under it, and the value's complement.
  int32_t Counter() {
    const int32_t mask = Word();
    const int32_t masked = Word();
    const int32_t complement = Word();
    if ((masked ^ mask) != ~complement) throw std::runtime_error("a counter's words disagree");
    return masked ^ mask;
  }
  void Skip(size_t count) { at += count; }

 private:
  std::string bytes;
  size_t at = 0;
};

SavedHead ReadHead(const std::string& bytes) {
  RecordReader reader(bytes);
  SavedHead head;
  head.version = reader.Word();
  head.sessions = reader.Word();
  reader.Skip(1 + 1 + 2 + 6 * 4);  // the two flags, the active days, the first session's date
  head.battleCount = reader.Word();
  head.gems = reader.Counter();
  head.coins = reader.Counter();
  return head;
}

// The timers' stored object: JSON, each byte raised by the byte of the cipher's key at its place (modulo 256). The key
// is the key text of Configs/Core followed by the MD5 of its salt twice, in upper-case hexadecimal.
Json ReadTimers(const std::string& bytes, const fs::path& checkout) {
  std::ifstream asset(checkout / "assets/Configs/Core.json");
  std::string text(std::istreambuf_iterator<char>(asset), {});
  text.erase(0, text.find('{'));  // past the comment
  const Json options = Json::TryParse(text).value()["securityOptions"];
  const std::string salt = options["salt"].AsText();
  const std::string key = options["cryptokey"].AsText() + Md5::Hex(salt + salt);
  std::string plain = bytes;
  for (size_t at = 0; at < plain.size(); ++at) plain[at] = static_cast<char>(plain[at] - key[at % key.size()]);
  const std::optional<Json> json = Json::TryParse(plain);
  if (!json) throw std::runtime_error("the timers are damaged");
  return *json;
}

class FaultRun : public ProgramTest {
 protected:
  // Plays the script on a copy of the prepared home, in a folder of its own. A home that the fault made unusable at a
  // start is refused in one line, as it should be; the next start then goes on with the rest of the play.
  Result Play(const std::string& name, const std::string& script) {
    fs::copy(Scratch() / "prepared", Scratch() / name, fs::copy_options::recursive);
    Result result = Execute({"varrow-drive", "--home", name, "-"}, script, name + "-run");
    if (result.status == 1 && result.log.find("varrow-drive: cannot use the home folder") != std::string::npos) {
      const Result next = Execute({"varrow-drive", "--home", name, "-"}, "menu\n", name + "-next");
      result = {next.status, result.output + next.output, result.log + next.log};
    }
    return result;
  }

  // The stored files of a home, read apart from the game.
  void ExpectWhole(const std::string& home, const SavedHead& clean) {
    const SavedHead head = ReadHead(ReadFile(home + "/data/Profile.Data"));
    EXPECT_EQ(head.version, clean.version);
    EXPECT_GE(head.sessions, clean.sessions - 1) << "a fault costs at most the start that it hit";
    EXPECT_EQ(head.gems, clean.gems) << "the saved game is never lost";
    EXPECT_EQ(head.coins, clean.coins);
    for (const fs::directory_entry& entry : fs::directory_iterator(Scratch() / home / "data")) {
      if (entry.path().extension() != ".quorvel") continue;
      const Json timers = ReadTimers(ReadFile(home + "/data/" + entry.path().filename().string()), Checkout());
      const auto& list = timers["obj"].Items();
      EXPECT_TRUE(std::ranges::any_of(list, [](const Json& timer) { return timer["id"].AsInteger() == 4000; }))
          << "the day's timer is kept";
    }
    for (const char* file : {"settings.json", "plugin/store.json", "plugin/options.json"}) {
      if (fs::exists(Scratch() / home / file)) {
        EXPECT_TRUE(Json::TryParse(ReadFile(home + "/" + file))) << file;
      }
    }
  }
};

// Each process of a run's log, from its start.
std::vector<std::string_view> Processes(std::string_view log) {
  std::vector<std::string_view> processes;
  for (size_t start = log.find("Quorvel version"); start != std::string_view::npos;) {
    const size_t next = log.find("Quorvel version", start + 1);
    processes.push_back(log.substr(start, next - start));
    start = next;
  }
  return processes;
}

// Every file operation of the play fails in turn, in each way that it can, or the game dies just before it: every
// start after that keeps the player's progress, the files of the home stay readable apart from the game, and a save
// that failed while the game went on is told on screen and tried again.
TEST_F(FaultRun, EveryFileOperationFailsInTurnAndNothingIsLost) {
  const std::string profile = (Checkout() / "tests/scenarios/profiles/chapter_3.json").string();
  ASSERT_EQ(Execute({"varrow-drive", "--home", "prepared", "-"}, fmt::format("profile {}\n", profile)).status, 0);

  const Result counted = Play("counted", fmt::format("{}fault 0 count\n{}", kAllowed, kPlay));
  ASSERT_EQ(counted.status, 0) << counted.log;
  const size_t total = counted.output.rfind("file operations: ");
  ASSERT_NE(total, std::string::npos) << counted.output;
  const int operations = std::stoi(counted.output.substr(total + 17));
  ASSERT_GT(operations, 100) << "every file of the home is written, and read at a start";
  const SavedHead clean = ReadHead(ReadFile("counted/data/Profile.Data"));
  ASSERT_GE(clean.sessions, 3);
  ASSERT_GT(clean.gems, 0);

  struct Case {
    std::string name;
    std::string script;
    std::promise<Result> result;
  };
  std::vector<Case> cases;
  for (int number = 1; number <= operations; ++number) {
    for (const char* kind : {"space", "io", "permission", "kill"}) {
      cases.push_back({fmt::format("run_{}_{}", number, kind),
                       fmt::format("{}fault {} {}\n{}", kAllowed, number, kind, kPlay),
                       {}});
    }
  }
  std::vector<std::future<Result>> results;
  for (Case& run : cases) results.push_back(run.result.get_future());
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> players;
  for (int player = 0; player < 3; ++player) {
    players.emplace_back([&] {
      for (size_t index = next++; index < cases.size(); index = next++) {
        try {
          cases[index].result.set_value(Play(cases[index].name, cases[index].script));
        } catch (...) {
          cases[index].result.set_exception(std::current_exception());
        }
      }
    });
  }

  for (size_t index = 0; index < cases.size(); ++index) {
    const std::string& name = cases[index].name;
    SCOPED_TRACE(name);
    const Result result = results[index].get();
    if (result.status != 0) {
      ADD_FAILURE() << result.log.substr(result.log.size() > 4000 ? result.log.size() - 4000 : 0);
      continue;
    }
    ExpectWhole(name, clean);
    for (const std::string_view process : Processes(result.log)) {
      const size_t failed = std::min(process.find("Can't save the file"), process.find("Can't save the settings"));
      if (failed == std::string_view::npos || failed > process.find("The game quits")) continue;
      // The banner shows in the frame after the failure is known, unless a save in that frame has mended it already.
      const std::string after(process.substr(failed));
      EXPECT_THAT(after, testing::AnyOf(HasSubstr("[Notice] Shown: Your progress can't be saved"),
                                        HasSubstr("Saved the file again"), HasSubstr("The settings are saved again")));
    }
  }
}

}  // namespace
