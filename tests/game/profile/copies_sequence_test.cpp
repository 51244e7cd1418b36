#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>

#include "engine/platform/encoding.h"
#include "engine/platform/files.h"
#include "engine/runtime/application.h"
#include "game/framework/runtime/loader.h"
#include "game/framework/runtime/timer.h"
#include "game/framework/states/game_manager.h"
#include "game/framework/states/popup_confirm.h"
#include "game/framework/storage/secure_prefs.h"
#include "game/profile/profile.h"
#include "game/screens/boot/loading.h"
#include "support/game_test.h"

namespace Varrow {
namespace {

namespace fs = std::filesystem;
using Quorvel::GameManager;
using Quorvel::Popup_Confirm;

// Every way the game closes a popup, the notice of a save set aside among them.
enum class Closing { Ok, BackKey, CloseAll, CloseTop, CloseIt, BackStep, Destroyed, kCount };

void Close(const Ref<Popup_Confirm>& notice, Closing way) {
  switch (way) {
    case Closing::Ok:
      return notice->Close(true);
    case Closing::BackKey:
      return notice->Back();
    case Closing::CloseAll:
      GameManager::ClosePopup(true);
      return;
    case Closing::CloseTop:
      GameManager::ClosePopup();
      return;
    case Closing::CloseIt:
      GameManager::ClosePopup(Ref<Quorvel::GameState>(notice));
      return;
    case Closing::BackStep:
      return GameManager::Back(notice);
    case Closing::Destroyed:
      return notice->GetNode()->Destroy();
    case Closing::kCount:
      break;
  }
}

// How a start ends.
struct Ending {
  int framesBefore = 0;  // when it ends before the notice could come: frames from the start; 0 for later
  bool waitsForNotice = false;
  std::optional<Closing> closing;  // with the notice closed so, and something earned after
  bool quits = false;              // or else it is killed
};

// What a start saw, as it tells the test.
struct Seen {
  std::string notice;  // empty for none
  bool closed = false;
  int coins = -1;  // after what it earned, once nothing was owed; -1 when it earned nothing
  bool ended = false;
};

// A kind of copy, as the player must be told of it.
enum class Kind { Damaged, Newer };

struct Copy {
  Kind kind;
  bool readable = false;  // this version can read it now
  bool told = false;
  bool withTimers = false;  // the countdowns of the record are kept beside it
};

// What the home holds before a start, and what the starts have told.
struct Model {
  bool record = true;                  // a record in place
  bool played = true;                  // and it is more than a new player's that was never played
  bool timersLost = false;             // damaged, and not yet told
  std::optional<Kind> spoilt;          // what the record in place has become, until a start has read it
  std::map<std::string, Copy> copies;  // by path
  std::vector<std::string> order;      // of those there, as they were set aside
};

// 1 for "<file>.<word>", N for "<file>.<word>N".
int NumberOf(const std::string& path) {
  const size_t digits = path.find_last_not_of("0123456789");
  return digits + 1 == path.size() ? 1 : std::stoi(path.substr(digits + 1));
}

constexpr std::string_view kDamagedWords = "damaged";
constexpr std::string_view kNewerWords = "newer version";
constexpr std::string_view kTimersWords = "countdowns";

// Sequences of damage to the record and the timers, copies from newer versions, updates that make them readable, and
// starts ended at every moment before, with and after the notice, which is closed every way the game can close a
// popup. After each start, every copy set aside was told as what it is once a notice has been closed, no record was
// saved over one still untold, and what was earned after the notice was closed is on disk.
class CopiesSequenceTest : public GameTest {
 protected:
  CopiesSequenceTest() {
    Profile::OnFirstSession.Subscribe([] { Profile::Data().coins = 500; });
  }

  std::string RecordFile() const { return Files::DataFolder() + "/Profile.Data"; }
  fs::path ReportFile() const { return Scratch() / "seen"; }

  static ByteArray PlayedRecord(int coins) {
    Database record;
    record.sessions = 3;
    record.battleCount = 1;
    record.coins = coins;
    return record.Encode();
  }
  static ByteArray NewerRecord() {
    ByteArray newer = PlayedRecord(900);
    newer[0] += 1;
    newer.push_back(7);
    return newer;
  }

  // One start, in a process of its own that ends as `ending` says.
  Seen StartOnce(const Ending& ending) {
    fs::remove(ReportFile());
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) RunStart(ending);
    int status = 0;
    waitpid(child, &status, 0);
    Seen seen;
    std::ifstream report(ReportFile());
    std::getline(report, seen.notice);
    std::string word;
    report >> word >> seen.coins;
    seen.closed = word == "closed";
    seen.ended = WIFEXITED(status) || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    return seen;
  }

  [[noreturn]] void RunStart(const Ending& ending) {
    const auto end = [&](const Seen& seen) {  // never returns
      std::ofstream(ReportFile()) << seen.notice << "\n" << (seen.closed ? "closed" : "open") << " " << seen.coins;
      if (ending.quits) {
        Application::Quit();
        std::_Exit(0);
      }
      Files::Flush();  // the disk has what was written before the kill
      raise(SIGKILL);
      std::_Exit(1);
    };
    Seen seen;
    Loading::OnRuntimeInitialize();
    Quorvel::Timer::InitializeTimer();
    Profile::OnInitialize();
    Quorvel::Loader::Create();
    if (ending.framesBefore > 0) {
      RunFrames(ending.framesBefore);
      end(seen);
    }
    Ref<Popup_Confirm> notice;
    for (int frame = 0; frame < 60 * 6 && !notice; ++frame) {
      RunFrames();
      notice = GameManager::CurrentPopup().As<Popup_Confirm>();
    }
    if (notice) seen.notice = Profile::LoadNotice().value_or("?");
    if (ending.waitsForNotice || (notice && !ending.closing)) end(seen);
    if (notice) {
      Close(notice, *ending.closing);
      seen.closed = true;
      RunFrames(2);
    }
    Profile::Data().coins = Profile::Coins().value + 7;
    seen.coins = Profile::Coins().value;
    if (!ending.quits) RunSeconds(1.2);
    end(seen);
    std::_Exit(1);
  }

  // The copies of the record in the data folder now.
  std::vector<std::string> CopiesOnDisk() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(Files::DataFolder())) {
      const std::string name = entry.path().filename().string();
      if ((name.starts_with("Profile.Data.damaged") || name.starts_with("Profile.Data.newer")) &&
          !name.ends_with(".timers")) {
        found.push_back(entry.path().string());
      }
    }
    return found;
  }

  // Plays one sequence; answers what went wrong, or nothing.
  std::string story;

  std::string Play(uint32_t seed) {
    std::mt19937 random(seed);
    const auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    Quorvel::SecurePrefs::ClearData();
    Files::Flush();
    EXPECT_TRUE(Files::Write(RecordFile(), PlayedRecord(100)));
    Quorvel::SecurePrefs::SetJson("Quorvel.Timer",
                                  Json::Parse(R"({"obj": [{"id": 7, "startTime": 1, "duration": 5}]})"));
    Files::Flush();
    const std::string timers = Quorvel::Timer::StoredFile();
    Model model;
    story.clear();
    const int starts = 2 + static_cast<int>(random() % 5);
    for (int start = 0; start <= starts; ++start) {
      const bool last = start == starts;  // ends by reading every notice
      // What befell the home since the last start.
      std::optional<Kind>& spoilt = model.spoilt;  // until a start reads it
      if (!last) {
        const int what = static_cast<int>(random() % 100);
        if (model.record && what < 25) {
          ByteArray cut = Files::Read(RecordFile()).bytes;
          cut.resize(cut.size() / 2);
          EXPECT_TRUE(Files::Write(RecordFile(), cut));
          // One from a newer version that was never read yet still reads as from a newer version.
          if (spoilt != Kind::Newer) spoilt = Kind::Damaged;
          story += " cut";
        } else if (model.record && what < 45) {
          EXPECT_TRUE(Files::Write(RecordFile(), NewerRecord()));
          spoilt = Kind::Newer;
          story += " newer";
        } else if (what < 60 && !model.copies.empty()) {
          // The game is updated, and reads a copy from a newer version now.
          auto copy = model.copies.begin();
          std::advance(copy, static_cast<std::ptrdiff_t>(random() % model.copies.size()));
          if (copy->second.kind == Kind::Newer && !copy->second.readable) {
            EXPECT_TRUE(Files::Write(copy->first, PlayedRecord(300)));
            copy->second.readable = true;
            story += " update";
          }
        }
        if (chance(20) && Files::Exists(timers)) {
          EXPECT_TRUE(Files::Write(timers, TextToBytes("no countdowns")));
          model.timersLost = true;
          story += " timers";
        }
      }
      Ending ending;
      const int moment = static_cast<int>(random() % 8);
      if (last) {
        ending.closing = Closing::Ok;
      } else if (moment == 0) {
        ending.framesBefore = 1 + static_cast<int>(random() % 200);
      } else if (moment == 1) {
        ending.waitsForNotice = true;
      } else {
        ending.closing = static_cast<Closing>(random() % static_cast<int>(Closing::kCount));
      }
      ending.quits = chance(50);
      story += fmt::format(" | start {} {}{}{} |", ending.framesBefore, ending.waitsForNotice ? "notice " : "",
                           ending.closing ? fmt::format("closed {} ", static_cast<int>(*ending.closing)) : "",
                           ending.quits ? "quit" : "kill");

      const bool recordBefore = model.record;
      const std::optional<ByteArray> timersBefore =
          Files::Exists(timers) ? std::optional(Files::Read(timers).bytes) : std::nullopt;
      const std::vector<std::string> copiesBefore = CopiesOnDisk();
      // The copy that the player is owed word of: the last one set aside, while no record stands in its place.
      std::optional<std::string> owed;
      if (!recordBefore && !model.order.empty()) owed = model.order.back();

      Files::Flush();
      const Seen seen = StartOnce(ending);
      story += fmt::format(" saw \"{}\"{} {} |", seen.notice.substr(0, 24), seen.closed ? " closed" : "", seen.coins);
      if (!seen.ended) return story + " the start crashed";

      // The copies that came and went.
      const std::vector<std::string> copiesAfter = CopiesOnDisk();
      std::optional<std::string> made;
      for (const std::string& copy : copiesAfter) {
        if (std::ranges::count(copiesBefore, copy) > 0) continue;
        if (made) return story + " two copies in one start";
        made = copy;
        const Kind kind = copy.find(".damaged") != std::string::npos ? Kind::Damaged : Kind::Newer;
        if (!spoilt || kind != *spoilt) return story + " a copy set aside as the wrong kind: " + copy;
        for (const std::string& earlier : model.order) {
          if (NumberOf(earlier) >= NumberOf(copy)) return story + " numbered no later than " + earlier + ": " + copy;
        }
        // Its countdowns stay with it, as they were, unless they were lost at this start.
        const bool timersKept = Files::Exists(copy + ".timers");
        if (timersKept && Files::Read(copy + ".timers").bytes != timersBefore) {
          return story + " the countdowns kept with the copy are not those it had";
        }
        if (!timersKept && timersBefore && !model.timersLost) return story + " the countdowns were not kept with it";
        model.copies[copy] = {kind, false, false, timersKept};
        spoilt.reset();
      }
      for (const std::string& copy : copiesBefore) {
        if (std::ranges::count(copiesAfter, copy) > 0) continue;
        const Copy gone = model.copies.at(copy);
        if (gone.kind != Kind::Newer || !gone.readable) return story + " a copy went that could not be played: " + copy;
        if (owed && *owed != copy) return story + " played an older copy over one still owed: " + copy;
        if (!owed && model.played) return story + " played a copy over a game that was played: " + copy;
        // With its own countdowns back, none of them is lost.
        if (gone.withTimers) model.timersLost = false;
        model.copies.erase(copy);
        std::erase(model.order, copy);
        owed.reset();
        model.record = true;
        model.played = true;
      }
      // (A start ended in its first frames may not have read the record yet.)
      if (ending.framesBefore == 0 && owed && model.copies.at(*owed).kind == Kind::Newer &&
          model.copies.at(*owed).readable) {
        return story + " a copy owed that this version can read was not played: " + *owed;
      }
      if (made) {
        owed = made;
        model.order.push_back(*made);
        model.record = false;
      }

      // What the player had to be told, and what they were.
      std::string_view expected;
      if (owed) {
        expected = model.copies.at(*owed).kind == Kind::Damaged ? kDamagedWords : kNewerWords;
      } else if (model.timersLost) {
        expected = kTimersWords;
      }
      const bool noticeCame = ending.framesBefore == 0;
      if (noticeCame) {
        if (expected.empty() != seen.notice.empty() ||
            (!expected.empty() && seen.notice.find(expected) == std::string::npos)) {
          return story + fmt::format(" told \"{}\" where \"{}\" was owed", seen.notice, expected);
        }
      }
      if (seen.closed) {
        if (owed) model.copies.at(*owed).told = true;
        model.timersLost = false;
        if (owed) {
          model.record = true;
          model.played = false;
        }
      }
      if (made && !seen.closed) {
        // Set aside and untold: nothing may stand in its place.
        if (Files::Exists(RecordFile())) return story + " a record was saved before the player was told";
      }
      if (owed && !seen.closed && Files::Exists(RecordFile())) {
        return story + " a record was saved over a copy still untold";
      }
      // What was earned once nothing was owed is on disk.
      if (seen.coins >= 0 && (seen.closed || expected.empty())) {
        Database onDisk;
        try {
          onDisk.Decode(Files::Read(RecordFile()).bytes);
        } catch (const std::exception& error) {
          return story + " the record on disk is unreadable: " + error.what();
        }
        if (onDisk.coins != seen.coins) {
          return story +
                 fmt::format(" {} coins on disk where {} were earned", static_cast<int>(onDisk.coins), seen.coins);
        }
      }
    }
    for (const auto& [path, copy] : model.copies) {
      if (!copy.told) return story + " never told of " + path;
    }
    return "";
  }
};

TEST_F(CopiesSequenceTest, EveryCopySetAsideIsToldAsWhatItIsAndNothingEarnedAfterTheNoticeIsLost) {
  const char* count = std::getenv("VARROW_SEQUENCES");
  const char* from = std::getenv("VARROW_SEQUENCE_FROM");
  const uint32_t first = from ? static_cast<uint32_t>(std::atoi(from)) : 1;
  const uint32_t sequences = count ? static_cast<uint32_t>(std::atoi(count)) : 200;
  int failed = 0;
  for (uint32_t seed = first; seed < first + sequences && failed < 5; ++seed) {
    const std::string fault = Play(seed);
    if (std::getenv("VARROW_SEQUENCE_STORY")) fmt::print("sequence {}:{}\n", seed, story);
    if (!fault.empty()) {
      ++failed;
      ADD_FAILURE() << "sequence " << seed << " (VARROW_SEQUENCE_FROM=" << seed << " VARROW_SEQUENCES=1):" << fault;
    }
  }
}

}  // namespace
}  // namespace Varrow
