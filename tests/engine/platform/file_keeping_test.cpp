/*
 * Checks how files that can't be read or written are kept from harm. A file left alone refuses
 * writes until KeepAside renames it, and a file whose write fails is reported as due for another
 * try until one succeeds. The tests bring failures about through the gates of Files, which return
 * an error number or 0, and then compare file contents, log and the state that FileKeeping
 * reports.
 */
#include "engine/platform/file_keeping.h"

#include <cerrno>
#include <filesystem>
#include <functional>

#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class FileKeepingTest : public EngineTest {
 protected:
  std::string Text(const std::string& path) { return BytesToText(Files::Read(path).bytes); }

  const std::string file = (Home() / "data" / "record").string();
  // The first line is logged when a file starts to fail, the second when it can be written again.
  const FileKeeping::Lines lines{"Can't save the record", "Saved the record again"};
};

// However a file comes to be left alone, nothing writes over it for the rest of the run, though it is read again, and
// no failure is made of that; keeping it aside frees its place.
TEST_F(FileKeepingTest, AFileLeftAloneIsWrittenOverByNothingUntilItIsKeptAside) {
  const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> ways = {
      {"unreadable",
       [](const std::string& path) {
         fs::remove(path);
         fs::create_directory(path);
         EXPECT_EQ(FileKeeping::Read(path).status, Files::ReadStatus::Unreadable);
       }},
      {"damaged, and not movable",
       [this](const std::string& path) {
         // Only the move is refused, so the damaged file stays in its place and counts as left
         // alone from then on. The gate is lifted right after, or the later KeepAside would fail
         // as well.
         Files::SetOperationGate([](Files::Operation operation, const std::string&) {
           return operation == Files::Operation::Move ? EACCES : 0;
         });
         EXPECT_EQ(FileKeeping::KeepAside(path), std::nullopt);
         Files::SetOperationGate({});
         EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't rename the file")));
       }},
      {"damaged, in its owner's eyes", [](const std::string& path) { FileKeeping::LeaveAlone(path); }},
  };
  for (const auto& [way, leave] : ways) {
    SCOPED_TRACE(way);
    fs::remove_all(Home() / "data");
    fs::create_directories(Home() / "data");
    ASSERT_TRUE(Files::Write(file, TextToBytes("first")));
    leave(file);
    // The unreadable case has put a folder where the file was, so there is no text to compare
    // further down.
    const bool folder = fs::is_directory(file);
    FileKeeping::Read(file);  // as an owner that reads it again in the same run
    // Taken after the file was left alone and read again, so that only the two refused writes
    // count towards the log.
    const size_t logged = Logged().size();

    std::vector<bool> saved;
    for (int write = 0; write < 2; ++write) {
      FileKeeping::Write(file, TextToBytes("second"), lines,
                         [&](const Files::Outcome& outcome) { saved.push_back(static_cast<bool>(outcome)); });
    }
    RunFrames();
    EXPECT_THAT(saved, ElementsAre(false, false)) << "at once, and without a try";
    EXPECT_EQ(fs::is_directory(file), folder);
    if (!folder) {
      EXPECT_EQ(Text(file), "first");
    }
    EXPECT_EQ(Logged().size(), logged + 1) << "the refusal is logged once";
    EXPECT_THAT(FileKeeping::Failures(), ElementsAre());
    EXPECT_FALSE(FileKeeping::RetryDue(file));

    // Keeping it aside lifts the refusal too: the next write to the old name goes through. A
    // folder is renamed just as a file is.
    EXPECT_EQ(FileKeeping::KeepAside(file), file + ".damaged");
    FileKeeping::Write(file, TextToBytes("third"), lines);
    Files::Flush();
    EXPECT_EQ(Text(file), "third");
    if (!folder) {
      EXPECT_EQ(Text(file + ".damaged"), "first");
    }
  }
}

TEST_F(FileKeepingTest, AKeptFileTakesTheFirstFreeNameAndGoesOnlyWhereNothingIs) {
  for (const std::string taken : {"record.newer", "record.newer2"}) {
    // The file holds the name it is expected to get, so the text found later shows which of the
    // two was renamed. The first name has no number and the next one has 2.
    ASSERT_TRUE(Files::Write(file, TextToBytes(taken)));
    EXPECT_EQ(FileKeeping::KeepAside(file, "newer"), (Home() / "data" / taken).string());
  }
  EXPECT_EQ(Text(file + ".newer"), "record.newer");
  EXPECT_THAT(Logged(), testing::Contains(file + " is kept as " + file + ".newer2"));
  EXPECT_EQ(FileKeeping::KeepAside(file), std::nullopt) << "no file";
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't rename the file")));
  // The file is still missing, so this fails again, but as a warning it doesn't show among the
  // errors.
  FileKeeping::KeepAside(file, "damaged", LogKind::Warning);
  EXPECT_THAT(TakeErrors(), ElementsAre()) << "a failure that its owner counts as a warning";
}

// A failing file is tried again on every whole second after its first failing write, whatever the tries in between
// took, and only its first failure and its recovery are logged.
TEST_F(FileKeepingTest, AFailingFileIsDueOnceASecondAndLoggedAsItFailsAndAsItHolds) {
  int tries = 0;
  int error = ENOSPC;
  Files::SetWriteGate([&](Files::WriteStep step, const std::string&) {
    // Each write passes Create once, which makes it the place to count tries; the failure comes at
    // Fill, after the count.
    if (step == Files::WriteStep::Create) ++tries;
    return step == Files::WriteStep::Fill ? error : 0;
  });
  FileKeeping::Write(file, TextToBytes("1"), lines);
  // The 243 frames last just over four seconds, so the first write and the retries due after one,
  // two, three and four seconds make five tries.
  for (int frame = 0; frame < 60 * 4 + 3; ++frame) {
    if (FileKeeping::RetryDue(file)) FileKeeping::Write(file, TextToBytes("1"), lines);
    RunFrames();
    if (frame == 30) {
      EXPECT_THAT(FileKeeping::Failures(), ElementsAre(ENOSPC));
    }
    // The reason changes while the file keeps failing: Failure follows it, but the log gets no
    // second error.
    if (frame == 90) error = EACCES;
  }
  EXPECT_EQ(tries, 5);
  EXPECT_THAT(TakeErrors(), ElementsAre("Can't save the record: " + file + ": No space left on device"));
  EXPECT_EQ(FileKeeping::Failure(file), EACCES) << "the latest reason";

  error = 0;
  // The disk works again, but the file is due only once the next whole second has come.
  RunSeconds(1);
  EXPECT_TRUE(FileKeeping::RetryDue(file));
  FileKeeping::Write(file, TextToBytes("2"), lines);
  RunFrames();
  EXPECT_EQ(FileKeeping::Failure(file), 0);
  EXPECT_FALSE(FileKeeping::RetryDue(file));
  EXPECT_THAT(Logged(), testing::Contains("Saved the record again"));
  EXPECT_EQ(Text(file), "2");
}

}  // namespace
