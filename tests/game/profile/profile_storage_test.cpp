#include <cerrno>
#include <csignal>
#include <fstream>

#include "engine/platform/encoding.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "engine/runtime/application.h"
#include "game/framework/runtime/loader.h"
#include "game/framework/runtime/timer.h"
#include "game/framework/storage/save_trouble.h"
#include "game/framework/storage/secure_prefs.h"
#include "game/profile/profile.h"
#include "support/game_test.h"

namespace Varrow {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// How a process that the test ends by a quit or by a kill has ended.
std::function<bool(int)> EndedAs(bool quits) {
  if (quits) return testing::ExitedWithCode(0);
  return testing::KilledBySignal(SIGKILL);
}

// Starts the profile alone, so that nothing else writes to the record.
class ProfileStorageTest : public GameTest {
 protected:
  ProfileStorageTest() {
    Profile::OnFirstSession.Subscribe([this] {
      ++firstSessions;
      Profile::Data().coins = 500;
    });
  }

  void Start(int frames = 5) {
    Quorvel::Timer::InitializeTimer();
    Profile::OnInitialize();
    Quorvel::Loader::Create();
    RunFrames(frames);
  }

  static ByteArray RecordOf(int sessions, int coins) {
    Database record;
    record.sessions = sessions;
    record.coins = coins;
    return record.Encode();
  }
  Database OnDisk() const {
    Database record;
    record.Decode(Files::Read(file).bytes);
    return record;
  }
  int Saves() { return static_cast<int>(std::ranges::count(Logged(), "[Profile] Saved player profile")); }
  // A record from the next version of the game, which this one cannot read.
  static ByteArray NewerRecordOf(int sessions, int coins) {
    ByteArray newer = RecordOf(sessions, coins);
    newer[0] += 1;
    newer.push_back(7);  // what that version added
    return newer;
  }

  // Saves a countdown in the timers file and answers the file's bytes.
  static ByteArray SavedCountdowns() {
    Quorvel::SecurePrefs::SetJson("Quorvel.Timer",
                                  Json::Parse(R"({"obj": [{"id": 7, "startTime": 1, "duration": 5}]})"));
    Files::Flush();
    return Files::Read(Quorvel::Timer::StoredFile()).bytes;
  }

  const std::string file = Files::DataFolder() + "/Profile.Data";
  int firstSessions = 0;
};

TEST_F(ProfileStorageTest, AFirstRunIsSavedOnlyOnceItHasItsStartingState) {
  Quorvel::Loader::AddPostloadAction(90, [this]() -> Task<> {
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_FALSE(Files::Exists(file));
    co_return;
  });
  Start();
  RunSeconds(1);
  EXPECT_EQ(firstSessions, 1);
  EXPECT_EQ(OnDisk().sessions, 1);
  EXPECT_EQ(OnDisk().coins, 500);
  EXPECT_EQ(Profile::LoadNotice(), std::nullopt);
}

TEST_F(ProfileStorageTest, TheAutosaveWritesChangesOnlyAndPauseAndQuitAlways) {
  ASSERT_TRUE(Files::Write(file, RecordOf(1, 70)));
  Start();
  Time::SetScale(0);
  RunSeconds(3);
  EXPECT_EQ(firstSessions, 0);
  EXPECT_EQ(OnDisk().sessions, 2);
  EXPECT_EQ(Saves(), 1);

  Profile::Inventory().EarnCommonMaterial(1, 104);
  RunSeconds(1.1);
  EXPECT_EQ(OnDisk().inventory.CommonMaterialsCount(), 1);

  Profile::Data().coins = 1;
  Profile::Save();
  Profile::Data().coins = 70;
  RunSeconds(1.1);
  EXPECT_EQ(OnDisk().coins, 70) << "a change undone after a direct save must be written too";

  const int saves = Saves();
  Application::SetPaused(true);
  Application::SetPaused(false);
  Application::Quit();
  EXPECT_EQ(Saves(), saves + 2);
}

TEST_F(ProfileStorageTest, AFailedWriteKeepsTheOldFileAndIsTriedAgainEverySecondWithoutAWord) {
  ASSERT_TRUE(Files::Write(file, RecordOf(4, 70)));
  Files::SetWriteGate(
      [](Files::WriteStep step, const std::string&) { return step == Files::WriteStep::Fill ? ENOSPC : 0; });
  Start();
  RunSeconds(1.1);
  const size_t logged = Logged().size();
  RunSeconds(3);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Can't save the file: ")));
  EXPECT_EQ(Logged().size(), logged) << "the retries are silent";
  EXPECT_EQ(Saves(), 0);
  EXPECT_EQ(OnDisk().sessions, 4);
  EXPECT_EQ(Quorvel::SaveTrouble::Current(), Quorvel::SaveTrouble::Cause::NoSpace);

  Files::SetWriteGate({});
  RunSeconds(1.1);
  EXPECT_EQ(OnDisk().sessions, 5);
  EXPECT_EQ(Quorvel::SaveTrouble::Current(), std::nullopt);
  EXPECT_THAT(Logged(), Contains("Saved the file again: Profile.Data"));
}

// Past the largest file that the game writes, a record fails to save as on a failing disk, and is told so.
TEST_F(ProfileStorageTest, ARecordTooLargeToWriteIsAFailedSaveUntilItFitsAgain) {
  ASSERT_TRUE(Files::Write(file, RecordOf(4, 70)));
  Start();
  RunSeconds(1.1);
  ASSERT_EQ(OnDisk().sessions, 5);
  auto& packs = Profile::PurchasedHistory().packs;
  packs.assign(82'000, {.sku = std::string(255, 's'), .token = std::string(255, 't')});
  Profile::Data().coins = 71;
  RunSeconds(3);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Can't save the file: ")));
  EXPECT_EQ(Quorvel::SaveTrouble::Current(), Quorvel::SaveTrouble::Cause::Other);
  EXPECT_FALSE(Profile::SaveAndWait());
  EXPECT_EQ(OnDisk().coins, 70);

  packs.clear();
  RunSeconds(1.1);
  EXPECT_EQ(Quorvel::SaveTrouble::Current(), std::nullopt);
  EXPECT_EQ(OnDisk().coins, 71);
  EXPECT_THAT(Logged(), Contains("Saved the file again: Profile.Data"));
}

TEST_F(ProfileStorageTest, AFolderInThePlaceOfTheTemporaryFileIsToldAsAnotherReasonUntilItGoes) {
  ASSERT_TRUE(Files::Write(file, RecordOf(4, 70)));
  fs::create_directory(file + ".tmp");
  Start();
  RunSeconds(2.1);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Can't save the file: ")));
  EXPECT_EQ(Quorvel::SaveTrouble::Current(), Quorvel::SaveTrouble::Cause::Other);
  EXPECT_EQ(OnDisk().sessions, 4);

  fs::remove(file + ".tmp");
  RunSeconds(1.1);
  EXPECT_EQ(Quorvel::SaveTrouble::Current(), std::nullopt);
  EXPECT_EQ(OnDisk().sessions, 5);
}

TEST_F(ProfileStorageTest, ADamagedFileIsSetAsideAndTheRunIsAFirstSession) {
  ByteArray cut = RecordOf(9, 70);
  cut.resize(200);
  ASSERT_TRUE(Files::Write(file, cut));
  ASSERT_TRUE(Files::Write(file + ".damaged", TextToBytes("an earlier one")));
  Quorvel::Timer::Set(4000, 100);
  Start();
  RunSeconds(1);

  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("damaged")));
  EXPECT_EQ(Files::Read(file + ".damaged2").bytes, cut);
  EXPECT_THAT(Logged(), Contains(HasSubstr(file + ".damaged2")));
  EXPECT_THAT(Profile::LoadNotice().value_or(""), AllOf(HasSubstr("damaged"), Not(HasSubstr("/"))));
  EXPECT_FALSE(Quorvel::Timer::Exist(4000));
  EXPECT_EQ(firstSessions, 1);
  Profile::NoticeRead();
  EXPECT_EQ(OnDisk().sessions, 1);
  EXPECT_EQ(OnDisk().coins, 500);
}

TEST_F(ProfileStorageTest, ASaveFromANewerVersionIsKeptAsideAndNeverWrittenInThisLayout) {
  const ByteArray newer = NewerRecordOf(9, 70);
  ASSERT_TRUE(Files::Write(file, newer));
  Start();
  RunSeconds(1);
  Profile::NoticeRead();
  Application::Quit();

  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("newer version")));
  EXPECT_EQ(Files::Read(file + ".newer").bytes, newer);
  EXPECT_THAT(Logged(), Contains(HasSubstr(file + ".newer")));
  EXPECT_THAT(Profile::LoadNotice().value_or(""), AllOf(HasSubstr("newer version"), Not(HasSubstr("/"))));
  EXPECT_EQ(OnDisk().sessions, 1);
  EXPECT_EQ(firstSessions, 1);
}

// A start that set the save aside can end at any moment before the player has read why: by a kill or a crash before
// the record is even read, in the first seconds of the new game, while the game is paused, or by a quit. Whenever it
// ends, it leaves the copy with no record in its place, which is what tells the next start to tell them again.
TEST_F(ProfileStorageTest, AStartThatSetTheSaveAsideLeavesNoRecordUntilThePlayerHasReadWhy) {
  ByteArray cut = RecordOf(9, 70);
  cut.resize(200);
  for (const auto& [word, spoiled] : {std::pair("damaged", cut), {"newer", NewerRecordOf(9, 70)}}) {
    for (const int frames : {1, 30, 100, 200}) {
      for (const bool quits : {false, true}) {
        SCOPED_TRACE(fmt::format("{}, {} frames, {}", word, frames, quits ? "quit" : "kill"));
        Quorvel::SecurePrefs::ClearData();
        ASSERT_TRUE(Files::Write(file, spoiled));
        EXPECT_EXIT(
            {
              Start(frames);
              Application::SetPaused(true);
              Application::SetPaused(false);
              Profile::Save();
              if (quits) {
                Application::Quit();
                std::_Exit(0);
              }
              raise(SIGKILL);
            },
            EndedAs(quits), "");
        // Either it was not read yet, or it is kept aside with nothing in its place.
        const ByteArray inPlace = Files::Read(file).bytes;
        if (inPlace != spoiled) {
          EXPECT_FALSE(Files::Exists(file));
          EXPECT_EQ(Files::Read(fmt::format("{}.{}", file, word)).bytes, spoiled);
        }
        EXPECT_EQ(inPlace == spoiled, frames == 1);
      }
    }
  }
}

TEST_F(ProfileStorageTest, ASaveSetAsideWithNoRecordInItsPlaceYetIsToldAgainAndWaitsForThePlayerAgain) {
  // The copy set aside last is the one untold, and it is told as what it is, whatever lies beside it.
  for (const auto& [aside, told] :
       {std::pair("damaged", "damaged"), {"newer2", "newer version"}, {"damaged3", "damaged"}}) {
    SCOPED_TRACE(aside);
    Quorvel::SecurePrefs::ClearData();
    ASSERT_TRUE(Files::Write(fmt::format("{}.{}", file, aside), TextToBytes("kept")));
    if (std::string_view(aside) == "newer2") {
      ASSERT_TRUE(Files::Write(file + ".damaged", TextToBytes("kept")));
    }
    if (std::string_view(aside) == "damaged3") {
      ASSERT_TRUE(Files::Write(file + ".newer2", RecordOf(5, 10)));  // told once, and readable now
    }
    ASSERT_TRUE(Profile::Load().Done());
    EXPECT_THAT(Profile::LoadNotice().value_or(""), AllOf(HasSubstr(told), Not(HasSubstr("/"))));
  }
  Quorvel::Timer::Set(4000, 100);  // of the new game that the start before began
  Start();
  RunSeconds(3);
  Application::SetPaused(true);
  Application::SetPaused(false);
  EXPECT_FALSE(Files::Exists(file));
  EXPECT_FALSE(Quorvel::Timer::Exist(4000)) << "this start begins the new game anew";
  EXPECT_EQ(firstSessions, 1);

  Profile::NoticeRead();
  EXPECT_EQ(OnDisk().sessions, 1);
  EXPECT_EQ(OnDisk().coins, 500);
  Profile::NoticeRead();
  EXPECT_EQ(std::ranges::count(Logged(), "[Profile] Saving player profile..."), 1);
}

TEST_F(ProfileStorageTest, LostTimersAreToldWhereADamagedSaveWouldBeAndSavedOnceRead) {
  ASSERT_TRUE(Files::Write(file, RecordOf(4, 70)));
  const std::string timers = Files::DataFolder() + "/" + Quorvel::SecurePrefs::ObjectFile("Quorvel.Timer");
  ASSERT_TRUE(Files::Write(timers, TextToBytes("no countdowns")));
  Start();
  RunSeconds(1);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("timers are damaged")));
  EXPECT_THAT(Profile::LoadNotice().value_or(""), AllOf(HasSubstr("countdowns"), Not(HasSubstr("/"))));
  EXPECT_EQ(OnDisk().sessions, 5) << "the record itself is whole";
  EXPECT_FALSE(Files::Exists(timers));
  Profile::NoticeRead();
  EXPECT_TRUE(Files::Exists(timers));
}

// A save set aside for coming from a newer version is played again once this version can read it, in place of no
// record or of a new player's that was never played; else it stays where it is, and the log says so at every start.
TEST_F(ProfileStorageTest, ASaveFromANewerVersionComesBackOnceThisVersionCanReadIt) {
  Database played;
  played.sessions = 3;
  played.battleCount = 1;
  Database paid;
  paid.sessions = 1;
  paid.purchasedHistory.packs.push_back({.sku = "gems_1", .token = "token"});
  Database resumable;
  resumable.sessions = 1;
  resumable.unfinishedBattle.enable = true;
  struct Case {
    std::string name;
    std::optional<ByteArray> inPlace;
    ByteArray kept;
    bool takenBack;
  };
  ByteArray cut = RecordOf(9, 70);
  cut.resize(200);
  const std::vector<Case> cases = {
      {"no record", std::nullopt, RecordOf(9, 70), true},
      {"an empty one", ByteArray{}, RecordOf(9, 70), true},
      {"a new player's", RecordOf(1, 500), RecordOf(9, 70), true},
      {"a played one", played.Encode(), RecordOf(9, 70), false},
      {"one with a purchase", paid.Encode(), RecordOf(9, 70), false},
      {"one with a battle to resume", resumable.Encode(), RecordOf(9, 70), false},
      {"no record, and a copy still newer", std::nullopt, NewerRecordOf(9, 70), false},
      {"a new player's, and a damaged copy", RecordOf(1, 500), cut, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Quorvel::SecurePrefs::ClearData();
    Profile::Data() = {};
    Quorvel::Timer::RemoveAll();
    if (test.inPlace) {
      ASSERT_TRUE(Files::Write(file, *test.inPlace));
    }
    ASSERT_TRUE(Files::Write(file + ".newer", test.kept));
    Quorvel::Timer::Set(4000, 100);  // the new player's
    ASSERT_TRUE(Profile::Load().Done());
    if (test.takenBack) {
      EXPECT_EQ(Files::Read(file).bytes, test.kept);
      EXPECT_FALSE(Files::Exists(file + ".newer"));
      EXPECT_EQ(Profile::Data().sessions, 9);
      EXPECT_EQ(Profile::Data().coins, 70);
      EXPECT_EQ(Profile::LoadNotice(), std::nullopt);
      EXPECT_FALSE(Quorvel::Timer::Exist(4000));
    } else {
      EXPECT_EQ(Files::Read(file + ".newer").bytes, test.kept);
      if (test.inPlace) {
        EXPECT_EQ(Files::Read(file).bytes, *test.inPlace);
      }
      EXPECT_THAT(Logged(), Contains(HasSubstr("is kept as " + file + ".newer")));
    }
  }
}

// Of several, the last one set aside comes back, and the others stay, told in the log as every start tells them; but
// one set aside later, with no record in its place yet, is told first.
TEST_F(ProfileStorageTest, OfSeveralSavesFromNewerVersionsTheLastOneComesBack) {
  for (const bool newPlayersInPlace : {false, true}) {
    SCOPED_TRACE(newPlayersInPlace ? "in place of a new player's" : "in place of none");
    Quorvel::SecurePrefs::ClearData();
    Profile::Data() = {};
    if (newPlayersInPlace) {
      ASSERT_TRUE(Files::Write(file, RecordOf(1, 500)));
    }
    ASSERT_TRUE(Files::Write(file + ".newer", RecordOf(5, 10)));
    ASSERT_TRUE(Files::Write(file + ".newer2", RecordOf(9, 70)));
    ASSERT_TRUE(Files::Write(file + ".newer3", NewerRecordOf(12, 90)));
    const size_t before = Logged().size();
    ASSERT_TRUE(Profile::Load().Done());
    if (newPlayersInPlace) {
      EXPECT_EQ(Profile::Data().sessions, 9);
      EXPECT_EQ(Files::Read(file).bytes, RecordOf(9, 70));
    } else {
      // With no record in its place the last one was never told, and this version still cannot read it.
      EXPECT_FALSE(Files::Exists(file));
      EXPECT_THAT(Profile::LoadNotice().value_or(""), HasSubstr("newer version"));
      Profile::NoticeRead();
    }
    EXPECT_TRUE(Files::Exists(file + ".newer"));
    EXPECT_TRUE(Files::Exists(file + ".newer3"));
    std::vector<std::string> said = Logged();
    said.erase(said.begin(), said.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_THAT(said, Contains(HasSubstr("is kept as " + file + ".newer3")));
    EXPECT_THAT(said, Contains(HasSubstr("is kept as " + file + ".newer")));
  }
  Quorvel::SecurePrefs::ClearData();
  Profile::Data() = {};
  ASSERT_TRUE(Files::Write(file + ".newer", RecordOf(5, 10)));
  ASSERT_TRUE(Files::Write(file + ".newer2", RecordOf(9, 70)));
  Start();
  EXPECT_EQ(Profile::Data().sessions, 10);
  EXPECT_EQ(firstSessions, 0);
  RunSeconds(1.1);
  EXPECT_EQ(OnDisk().sessions, 10);
}

// The countdowns of a save set aside go with it, as they were, and come back with it once it can be played again.
TEST_F(ProfileStorageTest, TheCountdownsOfASaveSetAsideStayWithItAndComeBackWithIt) {
  const std::string timers = Quorvel::Timer::StoredFile();
  const ByteArray countdowns = SavedCountdowns();
  ASSERT_TRUE(Files::Write(file, NewerRecordOf(9, 70)));
  ASSERT_TRUE(Profile::Load().Done());
  Files::Flush();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("newer version")));
  EXPECT_EQ(Files::Read(file + ".newer.timers").bytes, countdowns);
  EXPECT_NE(Files::Read(timers).bytes, countdowns) << "the new player's are saved in their place";

  // This version can read it now; with no record in its place, it comes back with them.
  ASSERT_TRUE(Files::Write(file + ".newer", RecordOf(9, 70)));
  ASSERT_TRUE(Profile::Load().Done());
  Files::Flush();
  EXPECT_EQ(Profile::Data().sessions, 9);
  EXPECT_EQ(Files::Read(timers).bytes, countdowns);
  EXPECT_TRUE(Quorvel::Timer::Exist(7));
  EXPECT_FALSE(Files::Exists(file + ".newer.timers"));
}

// A record whose countdowns cannot go with it is not set aside without them, or the start that tells of the copy would
// write the new player's over them: the two stay as they are for that run, as a record that cannot be moved does.
TEST_F(ProfileStorageTest, ARecordWhoseCountdownsCannotGoWithItStaysWithThem) {
  const std::string timers = Quorvel::Timer::StoredFile();
  const ByteArray countdowns = SavedCountdowns();
  ASSERT_TRUE(Files::Write(file, TextToBytes("damaged")));
  EXPECT_EXIT(
      {
        Files::SetOperationGate([timers](Files::Operation operation, const std::string& path) {
          return operation == Files::Operation::Move && path == timers ? EIO : 0;
        });
        Start();
        const bool toldSo = Profile::LoadNotice().value_or("").find("could not be read") != std::string::npos;
        Profile::NoticeRead();
        Application::Quit();
        Files::Flush();
        std::_Exit(toldSo ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(Files::Read(file).bytes, TextToBytes("damaged"));
  EXPECT_EQ(Files::Read(timers).bytes, countdowns);
  EXPECT_FALSE(Files::Exists(file + ".damaged"));

  // The next start, which can move both, keeps them together.
  Start();
  Files::Flush();
  TakeErrors();
  EXPECT_THAT(Profile::LoadNotice().value_or(""), HasSubstr("damaged"));
  EXPECT_EQ(Files::Read(file + ".damaged").bytes, TextToBytes("damaged"));
  EXPECT_EQ(Files::Read(file + ".damaged.timers").bytes, countdowns);
}

// Countdowns that could not be read at the start that set the record aside go with it all the same: a later start
// that reads them must not take them for the new player's.
TEST_F(ProfileStorageTest, CountdownsThatCouldNotBeReadGoWithTheRecordSetAside) {
  const std::string timers = Quorvel::Timer::StoredFile();
  const ByteArray countdowns = SavedCountdowns();
  ASSERT_TRUE(Files::Write(file, TextToBytes("damaged")));
  EXPECT_EXIT(
      {
        Files::SetOperationGate([timers](Files::Operation operation, const std::string& path) {
          return operation == Files::Operation::Read && path == timers ? EIO : 0;
        });
        Start();
        raise(SIGKILL);  // before the notice is closed
      },
      EndedAs(false), "");
  TakeErrors();
  ASSERT_TRUE(Files::Exists(file + ".damaged"));
  Start();
  Files::Flush();
  TakeErrors();
  EXPECT_THAT(Profile::LoadNotice().value_or(""), HasSubstr("damaged"));
  EXPECT_EQ(Files::Read(file + ".damaged.timers").bytes, countdowns);
  EXPECT_FALSE(Quorvel::Timer::Exist(7)) << "the copy's countdowns are played as the new player's";
}

// A save from a newer version whose countdowns cannot come back with it stays kept aside with them for that run, and
// comes back with them at a later start, whether a record was in its place or none.
TEST_F(ProfileStorageTest, ASaveWhoseCountdownsCannotComeBackWithItWaitsForThem) {
  const std::string timers = Quorvel::Timer::StoredFile();
  const std::string kept = file + ".newer2.timers";
  const auto played = [](int sessions) {
    Database record;
    record.sessions = sessions;
    record.battleCount = 3;
    return record.Encode();
  };
  for (const bool newPlayersInPlace : {false, true}) {
    SCOPED_TRACE(newPlayersInPlace ? "in place of a new player's" : "in place of none");
    Quorvel::SecurePrefs::ClearData();
    Quorvel::SecurePrefs::SetJson("Quorvel.Timer",
                                  Json::Parse(R"({"obj": [{"id": 7, "startTime": 1, "duration": 5}]})"));
    Files::Flush();
    ASSERT_TRUE(Files::Write(kept, Files::Read(timers).bytes));
    ASSERT_TRUE(Files::Remove(timers));
    ASSERT_TRUE(Files::Write(file + ".newer", played(4)));
    ASSERT_TRUE(Files::Write(file + ".newer2", played(9)));
    if (newPlayersInPlace) {
      ASSERT_TRUE(Files::Write(file, RecordOf(1, 500)));
    }
    EXPECT_EXIT(
        {
          Files::SetOperationGate([kept](Files::Operation operation, const std::string& path) {
            return operation == Files::Operation::Move && path == kept ? EIO : 0;
          });
          Start();
          // Not the earlier copy in its place either.
          const bool other = Profile::Data().sessions == 5;
          Profile::NoticeRead();
          Application::Quit();
          Files::Flush();
          std::_Exit(other ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
    TakeErrors();
    EXPECT_TRUE(Files::Exists(kept));
    ASSERT_TRUE(Profile::Load().Done());
    Files::Flush();
    TakeErrors();
    EXPECT_EQ(Profile::Data().sessions, 9);
    EXPECT_TRUE(Quorvel::Timer::Exist(7)) << "the countdowns did not come back with the save";
    EXPECT_FALSE(Files::Exists(kept));
  }
}

// A copy numbered as high as copies are counted leaves no number for the next one that a later start would find: the
// record stays as it is, rather than go aside where it would never be told.
TEST_F(ProfileStorageTest, ACopyNumberedAtTheLastNumberLeavesTheNextRecordInPlace) {
  const std::string last = file + ".newer999999999";
  ASSERT_TRUE(Files::Write(last, NewerRecordOf(9, 70)));
  ASSERT_TRUE(Files::Write(file, TextToBytes("damaged")));
  EXPECT_EXIT(
      {
        Start();
        raise(SIGKILL);  // before the notice is closed
      },
      EndedAs(false), "");
  TakeErrors();
  ASSERT_TRUE(Profile::Load().Done());
  TakeErrors();
  const std::string told = Profile::LoadNotice().value_or("");
  if (Files::Exists(file)) {
    EXPECT_EQ(Files::Read(file).bytes, TextToBytes("damaged"));
    EXPECT_THAT(told, HasSubstr("could not be read"));
  } else {
    EXPECT_THAT(told, HasSubstr("damaged")) << "the copy set aside is told as one from a newer version";
  }
  EXPECT_EQ(Files::Read(last).bytes, NewerRecordOf(9, 70));
}

// The fault run can fail the walk of the data folder: a copy there may be untold, so the start leaves the file alone
// and tells the player so, rather than saving a new game over what it could not see.
TEST_F(ProfileStorageTest, AFolderThatCannotBeWalkedForCopiesLeavesTheFileAlone) {
  ASSERT_TRUE(Files::Write(file + ".damaged", TextToBytes("kept")));
  const std::string folder = Files::DataFolder();
  Files::SetOperationGate([folder](Files::Operation operation, const std::string& path) {
    return operation == Files::Operation::Read && path == folder ? EIO : 0;
  });
  Start();
  Files::SetOperationGate({});
  RunSeconds(2);
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Can't read the folder")));
  EXPECT_THAT(Profile::LoadNotice().value_or(""), HasSubstr("could not be read"));
  Profile::NoticeRead();
  Application::Quit();
  Files::Flush();
  EXPECT_FALSE(Files::Exists(file));
  EXPECT_EQ(Files::Read(file + ".damaged").bytes, TextToBytes("kept"));
}

TEST_F(ProfileStorageTest, AnUnreadableFileIsLeftAloneForTheWholeRun) {
  fs::create_symlink(file, file);  // a loop, which not even the superuser can read
  Start();
  RunSeconds(2);
  Profile::Battle::Clear();
  Application::Quit();

  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Can't read file: ")));
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_THAT(Logged(), Contains(HasSubstr(file)));
  EXPECT_THAT(Profile::LoadNotice().value_or(""), AllOf(HasSubstr("could not be read"), Not(HasSubstr("/"))));
}

TEST_F(ProfileStorageTest, QuittingBeforeTheLoadLeavesTheFileUntouched) {
  ASSERT_TRUE(Files::Write(file, RecordOf(4, 70)));
  Start(1);
  Profile::Save();
  Application::Quit();
  EXPECT_EQ(Files::Read(file).bytes, RecordOf(4, 70));
}

TEST_F(ProfileStorageTest, AResetLeavesOnlyANewRecordEvenAfterTheQuit) {
  ASSERT_TRUE(Files::Write(file, RecordOf(4, 70)));
  Start();
  Quorvel::Timer::Set(4000, 100);
  Settings::SetInt("key", 1);

  Profile::Reset();
  EXPECT_TRUE(Application::QuitRequested());
  Profile::Battle::Save({.mode = GameMode::Trial});
  Application::Quit();
  EXPECT_FALSE(Settings::Has("key"));
  EXPECT_EQ(Files::Read(file).bytes, Database().Encode());
  EXPECT_EQ(std::distance(fs::directory_iterator(Files::DataFolder()), {}), 1);
}

TEST_F(ProfileStorageTest, ARecordFromBeforeTheTrialsGetsThemForItsClearedChaptersAsItLoads) {
  Database record;
  record.sessions = 4;
  record.headChapterIndex = record.selectionChapterIndex = 3;
  record.trialIndexes = {27};
  ASSERT_TRUE(Files::Write(file, record.Encode()));
  Start();
  EXPECT_THAT(Profile::Data().trialIndexes, testing::ElementsAre(27, 1, 1));
  Application::Quit();
  EXPECT_THAT(OnDisk().trialIndexes, testing::ElementsAre(27, 1, 1));
}

TEST_F(ProfileStorageTest, TheDisplayMasksPurchaseTokens) {
  Profile::PurchasedHistory().packs.push_back({.sku = "gems_1", .token = "secret-token-1234"});
  Profile::Display();
  EXPECT_THAT(Logged().back(), testing::AllOf(HasSubstr("1234"), Not(HasSubstr("secret"))));
  EXPECT_EQ(Profile::PurchasedHistory().packs[0].token, "secret-token-1234");
}

struct Cloud final : Profile::ISerializer {
  void SignIn(std::function<void(bool)> callback) override { signedIn = std::move(callback); }
  void Load(std::function<void(const std::string&)> callback) override { callback(stored); }
  void Save(const std::string& data, std::function<void(bool)> callback) override {
    stored = data;
    callback(true);
  }

  std::function<void(bool)> signedIn;
  std::string stored;
};

TEST_F(ProfileStorageTest, ASerializerIsSignedIntoReadAndWritten) {
  const auto cloud = std::make_shared<Cloud>();
  cloud->stored = Base64::Encode(RecordOf(8, 90));
  Profile::SetSerializer(cloud);
  Start();
  EXPECT_EQ(Profile::Sessions(), 0);

  cloud->signedIn(true);
  RunSeconds(1.2);
  EXPECT_EQ(Profile::Coins().value, 90);
  EXPECT_EQ(Base64::Decode(cloud->stored), RecordOf(9, 90));
}

}  // namespace
}  // namespace Varrow
