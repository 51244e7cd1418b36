/*
 * Runs the countdown timers against a shifted calendar and a real encrypted file on disk. Setting
 * a timer saves the list at once, while a removal waits for a pause, a resume or a quit. RemoveAll
 * empties only the list in memory, so following it with Load or InitializeTimer plays the part of
 * a new start that reads the file back. Gates placed in Files make chosen steps fail or kill the
 * process, and the tests then check what is left on disk and whether Timer reports the list as
 * lost.
 */
#include "game/framework/runtime/timer.h"

#include <cerrno>
#include <csignal>

#include "engine/platform/encoding.h"
#include "engine/runtime/application.h"
#include "game/framework/storage/core.h"
#include "game/framework/storage/save_trouble.h"
#include "game/framework/storage/secure_prefs.h"
#include "support/game_test.h"
#include "support/storage_test.h"

namespace Quorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// How a process that the test ends by a quit or by a kill has ended.
std::function<bool(int)> EndedAs(bool quits) {
  if (quits) return testing::ExitedWithCode(0);
  return testing::KilledBySignal(SIGKILL);
}

class TimerTest : public StorageTest {
 protected:
  // The file is decrypted straight from disk, past Timer's own list, so this shows what was really
  // saved.
  std::string Stored() const { return BytesToText(Core::Decrypt(Files::Read(OnlyDataFile()).bytes)); }
  // Only the calendar moves: no frame runs, so nothing that waits on frames gets its turn.
  static void Pass(double seconds) { Calendar::Shift(TimeSpan::FromSeconds(seconds)); }
};

TEST_F(TimerTest, CountsDownOnTheDevicesClock) {
  // Asking for an unknown id creates the timer with the given duration. Once it exists the
  // argument is ignored, which is why 999 changes nothing below.
  EXPECT_EQ(Timer::GetRemainSeconds(1, 60), 60);
  EXPECT_EQ(Timer::GetRemainSeconds(2, 0.5f), 0);
  Pass(61);
  EXPECT_EQ(Timer::GetRemainSeconds(1, 999), -1);
  // Rounding goes down, not towards zero: 0.5 - 61 = -60.5 gives -61, just as 0.5 gave 0 above.
  EXPECT_EQ(Timer::GetRemainSeconds(2, 999), -61);
  Timer::Set(1, 100, Timer::CurrentSeconds() - 30);
  EXPECT_EQ(Timer::GetRemainSeconds(1, 999), 70);
}

TEST_F(TimerTest, TheStoredFormKeepsTheOrderOfCreation) {
  Timer::Set(7, 10);
  Timer::Set(3, 0.5f);
  Pass(5);
  // Setting an id again renews its start and duration but leaves it in its old place, so 7 stays
  // ahead of 3 though it now starts 5 seconds later.
  Timer::Set(7, 20);
  EXPECT_EQ(OnlyDataFile(), Home() / "data/vNrouKmpnGWYrqKquAnn.quorvel");
  EXPECT_EQ(Stored(), R"({"obj":[{"id":7,"startTime":63908730005,"duration":20.0},)"
                      R"({"id":3,"startTime":63908730000,"duration":0.5}]})");
}

TEST_F(TimerTest, SurvivesAProcessKilledInTheMiddleOfASave) {
  // The block runs in a child process, so its list dies with it and only the files are shared with
  // the checks below.
  EXPECT_EXIT(
      {
        Files::SetWriteMode(Files::WriteMode::Durable);
        Timer::InitializeTimer();
        Timer::Set(1, 60);
        Files::SetWriteGate([](Files::WriteStep step, const std::string&) {
          // The kill comes when the new contents are about to be synced, so the file of the
          // earlier save must still be whole. A gate that returns 0 lets the step go on; any other
          // value is the error that the step fails with.
          return step == Files::WriteStep::Sync ? raise(SIGKILL) : 0;
        });
        Timer::Set(2, 60);
        Files::Flush();
      },
      testing::KilledBySignal(SIGKILL), "");
  Pass(20);
  Timer::InitializeTimer();
  // 60 seconds less the 20 that passed; a timer created by this very call would have answered 0.
  EXPECT_EQ(Timer::GetRemainSeconds(1, 0), 40);
  EXPECT_FALSE(Timer::Exist(2));
}

TEST_F(TimerTest, ARemovalIsSavedOnPauseResumeAndQuit) {
  Timer::InitializeTimer();
  // The plus turns each lambda into a plain function pointer, so that all three entries have the
  // same type as &Application::Quit.
  for (void (*moment)() :
       {+[] { Application::SetPaused(true); }, +[] { Application::SetPaused(false); }, &Application::Quit}) {
    Timer::Set(1, 60);
    Timer::Remove(1);
    // The removed timer is still on disk here, so it is the moment below that writes the empty
    // list.
    EXPECT_THAT(Stored(), HasSubstr("id"));
    moment();
    EXPECT_EQ(Stored(), R"({"obj":[]})");
  }
}

TEST_F(TimerTest, AFailedSaveIsTriedAgainEverySecondUntilItHolds) {
  Timer::InitializeTimer();
  RunFrames();
  int writes = 0;
  bool full = true;
  Files::SetWriteGate([&](Files::WriteStep step, const std::string&) {
    // Each attempt at a save creates its file once, so counting this step counts attempts,
    // including those that fail later while filling.
    if (step == Files::WriteStep::Create) ++writes;
    return full && step == Files::WriteStep::Fill ? ENOSPC : 0;
  });
  Timer::Set(5, 60);
  RunSeconds(3.05);
  // One write from Set itself and one retry after each of three seconds; the extra 0.05 keeps the
  // third clear of the edge. All four failures leave a single error in the log.
  EXPECT_EQ(writes, 4);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't save the file: ")));
  EXPECT_EQ(SaveTrouble::Current(), SaveTrouble::Cause::NoSpace);

  full = false;
  RunSeconds(1);
  EXPECT_EQ(SaveTrouble::Current(), std::nullopt);
  EXPECT_THAT(Stored(), HasSubstr(R"("id":5)"));
  RunSeconds(2);
  EXPECT_EQ(writes, 5) << "nothing more once it holds";
}

TEST_F(TimerTest, AfterAResetTheQuitWritesNothingBack) {
  Timer::InitializeTimer();
  Timer::Set(1, 60);
  SecurePrefs::ClearData();
  Timer::RemoveAll();
  // Set saves at once, so without this the timer set below would put a file back into the cleared
  // folder, and so might the quit.
  Timer::StopSaving();
  EXPECT_FALSE(Timer::Exist(1));
  Timer::Set(2, 60);
  Application::Quit();
  EXPECT_TRUE(std::filesystem::is_empty(Files::DataFolder()));
}

// Nothing is saved until the player has read of the loss, so that a start which ends sooner, whether killed or quit,
// leaves the copy with nothing in its place; and that is lost still for the next start, until it is told.
TEST_F(TimerTest, ADamagedFileIsSetAsideAndToldAgainUntilThePlayerHasReadOfIt) {
  // The file decrypts and parses well; only the text in place of the second id makes it damaged.
  // The good first entry is not rescued from it.
  SecurePrefs::SetJson("Quorvel.Timer", Json::Parse(R"({"obj": [{"id": 1}, {"id": "two"}]})"));
  const std::string file = OnlyDataFile();
  const ByteArray damaged = Files::Read(file).bytes;
  // The two runs build on each other: the killed one finds the damaged file and moves it, the
  // quitting one finds only the copy.
  for (const bool quits : {false, true}) {
    EXPECT_EXIT(
        {
          Timer::InitializeTimer();
          Timer::Set(3, 60);
          Application::SetPaused(true);
          Application::SetPaused(false);
          if (quits) {
            Application::Quit();
            // Ends the child with the code that EndedAs expects and without running exit handlers,
            // so whatever was saved was saved by Quit.
            std::_Exit(0);
          }
          raise(SIGKILL);
        },
        EndedAs(quits), "");
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_EQ(Files::Read(file + ".damaged").bytes, damaged);
  }

  Timer::InitializeTimer();
  // The file itself is gone by now, so the loss is known from the copy alone.
  EXPECT_TRUE(Timer::Lost());
  EXPECT_TRUE(TakeErrors().empty()) << "nothing is damaged now";
  Timer::Set(3, 60);
  EXPECT_FALSE(Files::Exists(file));
  // Telling the loss also saves the list that was held back, which is why timer 3 can be loaded
  // after RemoveAll.
  Timer::LossTold();
  Timer::RemoveAll();
  Timer::Load();
  EXPECT_TRUE(Timer::Exist(3));
  EXPECT_FALSE(Files::Exists(file + ".damaged2"));
}

TEST_F(TimerTest, ADamagedFileIsSetAsideAndTheNewTimersAreKeptOnceTheLossIsTold) {
  SecurePrefs::SetJson("Quorvel.Timer", Json::Parse(R"({"obj": [{"id": 1}, {"id": "two"}]})"));
  const std::string file = OnlyDataFile();
  const ByteArray damaged = Files::Read(file).bytes;
  Timer::InitializeTimer();
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_TRUE(Timer::Lost());
  EXPECT_FALSE(Timer::Exist(1));
  EXPECT_EQ(Files::Read(file + ".damaged").bytes, damaged);
  // The log names the copy, so that it can be found later.
  EXPECT_THAT(Logged(), testing::Contains(HasSubstr(file + ".damaged")));
  Timer::Set(3, 60);
  Timer::LossTold();
  Timer::RemoveAll();
  Timer::Load();
  EXPECT_TRUE(Timer::Exist(3));
}

// Kept for whoever can mend it: a damaged file that cannot be moved is written over by nothing in that run, though the
// list is read back again.
TEST_F(TimerTest, ADamagedFileThatCannotBeMovedStaysAsItIsForTheWholeRun) {
  SecurePrefs::SetJson("Quorvel.Timer", Json::Parse(R"({"obj": [{"id": 1}, {"id": "two"}]})"));
  const std::string file = OnlyDataFile();
  const ByteArray damaged = Files::Read(file).bytes;
  Files::SetOperationGate(
      [](Files::Operation operation, const std::string&) { return operation == Files::Operation::Move ? EACCES : 0; });
  Timer::InitializeTimer();
  // The gate is lifted before anything else is saved, so the file is kept by Timer's own restraint
  // and not by a move that still fails.
  Files::SetOperationGate({});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged"), HasSubstr("Can't rename the file")));
  EXPECT_TRUE(Timer::Lost());
  EXPECT_THROW(Timer::Load(), std::exception);
  TakeErrors();
  // Told, so that the quit's save is held back by nothing but the file's own protection.
  Timer::LossTold();
  Timer::Set(3, 60);
  Application::Quit();
  Files::Flush();
  EXPECT_EQ(Files::Read(file).bytes, damaged);
  // A save held back on purpose is not reported to the player as trouble with saving.
  EXPECT_EQ(SaveTrouble::Current(), std::nullopt);
}

// The game never writes an empty file, but a crash may leave one: it stays until the loss has been told.
TEST_F(TimerTest, AnEmptiedFileIsLostAndStaysSoUntilTheLossIsTold) {
  // This save is needed only to create the file, so that its name can be found and its contents
  // emptied.
  Timer::Set(1, 60);
  const std::string file = OnlyDataFile();
  ASSERT_TRUE(Files::Write(file, {}));
  Timer::RemoveAll();
  Timer::InitializeTimer();
  EXPECT_TRUE(Timer::Lost());
  Timer::Set(3, 60);
  Application::Quit();
  EXPECT_TRUE(Files::Read(file).bytes.empty());
  Timer::LossTold();
  // No frame runs in between, so LossTold itself has done the saving.
  EXPECT_FALSE(Files::Read(file).bytes.empty());
}

TEST_F(TimerTest, AnUnreadableFileCountsAsLostAndStaysAsItIs) {
  const std::filesystem::path file = Home() / "data" / SecurePrefs::ObjectFile("Quorvel.Timer");
  // A link to itself can be opened by nobody, not even by root, whom file permissions would not
  // stop.
  std::filesystem::create_symlink(file, file);
  Timer::InitializeTimer();
  EXPECT_TRUE(Timer::Lost());
  Timer::Set(3, 60);
  Timer::Set(4, 60);
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  // The player has been told that the countdowns are lost; the rest of their progress is saved as always.
  EXPECT_EQ(SaveTrouble::Current(), std::nullopt);
  EXPECT_EQ(TakeErrors().size(), 1u) << "only the read";
}

TEST_F(TimerTest, AFileThatIsThereAndWholeIsNotLostNorIsACopyToldOfBefore) {
  Timer::Set(3, 60);
  // A copy counts as a loss only while the file itself is missing; here a whole file stands beside
  // it.
  ASSERT_TRUE(Files::Write(OnlyDataFile() + ".damaged", TextToBytes("told at an earlier start")));
  Timer::RemoveAll();
  Timer::InitializeTimer();
  EXPECT_FALSE(Timer::Lost());
  EXPECT_TRUE(Timer::Exist(3));
}

TEST_F(TimerTest, NoCutOrChangedByteDoesWorseThanFailTheRead) {
  // The earliest start there is puts the arithmetic of the remaining seconds at the edge of its
  // range.
  Timer::Set(1, 60, INT64_MIN);
  const std::string file = OnlyDataFile();
  const ByteArray whole = Files::Read(file).bytes;
  // Starts at 1 because a cut to nothing makes an empty file, which has a test of its own.
  for (size_t at = 1; at < whole.size(); ++at) {
    ASSERT_TRUE(Files::Write(file, ByteSpan(whole).first(at)));
    EXPECT_THROW(Timer::Load(), JsonError) << at;
    ByteArray changed = whole;
    --changed[at];
    ASSERT_TRUE(Files::Write(file, changed));
    // A changed byte may still give a readable list, so both outcomes pass; any exception other
    // than JsonError escapes and fails the test.
    try {
      Timer::Load();
      Timer::GetRemainSeconds(1, 60);
    } catch (const JsonError&) {
    }
  }
}

TEST_F(TimerTest, FollowsAServersTimeUnlessItIsAbsurd) {
  const DateTime now(2026, 3, 10, 9);
  Calendar::Simulate(now, TimeSpan::FromHours(2));
  Timer::SyncTimer(1646141461);
  Timer::SyncTimer(INT64_MAX);
  EXPECT_EQ(Timer::CurrentTime(), now);
  // One second more than the value ignored above, so this is the earliest time accepted. It is
  // Unix time, 13:31:02 UTC, shown with the simulated offset of two hours.
  Timer::SyncTimer(1646141462);
  EXPECT_EQ(Timer::CurrentTime(), DateTime(2022, 3, 1, 15, 31, 2));
  EXPECT_THAT(Logged(), ElementsAre());
  Timer::SyncTimer(4102444800);
  // The log tells how far the server is ahead of the device: from 9:00 on 10 March 2026 to 2:00 on
  // 1 January 2100 is 26959 days and 17 hours. Being four years behind logged nothing.
  EXPECT_THAT(Logged(), ElementsAre("26959.17:00:00"));
}

using ShippedTimerTest = GameTest;

TEST_F(ShippedTimerTest, TheGameReadsItsTimersBackAtStartUpUnderAnUnchangedKey) {
  Timer::Set(-1, 60);
  Timer::RemoveAll();
  Boot();
  EXPECT_TRUE(Timer::Exist(-1));
  // The round trip above would pass under any key, since one run both writes and reads; only this
  // digest notices that the key has changed.
  EXPECT_EQ(Md5::Hex(BytesToText(Core::CryptoKey())), "BB71DC1EC79459A0C4027583AFE7E03C")
      << "another key loses the players' timers";
}

}  // namespace
}  // namespace Quorvel
