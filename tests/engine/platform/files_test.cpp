/*
 * Checks that file writes are whole or not done at all, in the foreground and in the background,
 * and how reads, renames, kept files and clearing a folder behave. The write gate is asked at each
 * step of a write and can fail, kill or stall it there. Background writes run in order, and their
 * results are handed out in a frame, or when the application pauses or quits.
 */
#include "engine/platform/files.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <future>

#include "engine/core/enum_names.h"
#include "engine/runtime/application.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;
using Files::ReadStatus;
using Files::WriteStep;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

class FilesTest : public EngineTest {
 protected:
  FilesTest() { Files::SetWriteMode(Files::WriteMode::Durable); }

  bool Write(std::string_view text) { return static_cast<bool>(Files::Write(file, TextToBytes(text))); }
  std::string Content() const { return BytesToText(Files::Read(file).bytes); }
  // Counts the entries of the scratch folder, so a temporary file left behind shows up; a default
  // iterator marks the end.
  ptrdiff_t EntryCount() const { return std::distance(fs::directory_iterator(Scratch()), {}); }

  const std::string file = Scratch() / "save";
};

TEST_F(FilesTest, AWriteThatFailsAtAnyStepSaysSoAndLeavesAWholeFile) {
  for (const WriteStep failing : EnumValues<WriteStep>()) {
    SCOPED_TRACE(EnumName(failing));
    // The gate of the pass before still fails writes and must go before the old text can be put
    // back.
    Files::SetWriteGate({});
    ASSERT_TRUE(Write("old"));
    Files::SetWriteGate([&](WriteStep step, const std::string&) { return step == failing ? ENOSPC : 0; });
    EXPECT_EQ(Files::Write(file, TextToBytes("the new one")).error, file + ": No space left on device");
    // By SyncFolder the new file has already taken the old one's place, so the write reports
    // failure though the new text is there. At the steps before it the old text stays.
    EXPECT_EQ(Content(), failing == WriteStep::SyncFolder ? "the new one" : "old");
    EXPECT_EQ(EntryCount(), 1);
  }
}

TEST_F(FilesTest, DeathAtAnyStepLeavesAWholeFileThatCanBeWrittenAgain) {
  for (const WriteStep fatal : EnumValues<WriteStep>()) {
    SCOPED_TRACE(EnumName(fatal));
    ASSERT_TRUE(Write("old"));
    // The statement runs in a child process, so neither the gate nor the kill touches this one.
    // SIGKILL allows no cleaning up, and the write at the start of the next pass must cope with
    // whatever was left.
    EXPECT_EXIT(
        {
          Files::SetWriteGate([&](WriteStep step, const std::string&) { return step == fatal ? raise(SIGKILL) : 0; });
          Write("the new one");
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Content(), fatal == WriteStep::SyncFolder ? "the new one" : "old");
  }
}

TEST_F(FilesTest, ADiskThatFillsInMidWriteKeepsTheOldFile) {
  ASSERT_TRUE(Write("old"));
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{100, usual.rlim_max};
  // Going over the limit raises SIGXFSZ, which ends the process by default; once ignored, the
  // write returns an error instead. The hard limit is left as it was so that the soft one can be
  // raised again.
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  // One byte over the limit of 100. The result is kept and checked only after the limit is back,
  // as a failed check has to write too.
  const bool written = Write(std::string(101, 'x'));
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_FALSE(written);
  EXPECT_EQ(Content(), "old");
}

TEST_F(FilesTest, AReadTellsMissingFromUnreadable) {
  EXPECT_EQ(Files::Read(file).status, ReadStatus::Missing);
  // An empty file is read, not missing, and zero bytes must not cut the content short.
  for (const std::string& content : {std::string(), std::string(100'000, '\0')}) {
    ASSERT_TRUE(Write(content));
    EXPECT_EQ(Files::Read(file).status, ReadStatus::Read);
    EXPECT_EQ(Content(), content);
  }

  fs::create_directory(Scratch() / "folder");
  // A link to nothing counts as unreadable, not as missing. The pipe has no writer, so an ordinary
  // blocking open for reading would hang.
  fs::create_symlink("nowhere", Scratch() / "link");
  mkfifo((Scratch() / "pipe").c_str(), 0600);
  for (const char* name : {"folder", "link", "pipe"}) {
    const Files::Contents contents = Files::Read(Scratch() / name);
    EXPECT_EQ(contents.status, ReadStatus::Unreadable) << name;
    EXPECT_THAT(contents.error, HasSubstr(name));
  }
}

TEST_F(FilesTest, FramesGoOnWhileTheDiskIsSlowAndResultsComeInOrder) {
  std::promise<void> diskIsBack;
  // A shared future can be copied along with the gate and waited on at each step. Until the
  // promise is kept, the first write stands still and the others queue behind it.
  Files::SetWriteGate([stall = diskIsBack.get_future().share()](WriteStep, const std::string&) {
    stall.wait();
    return 0;
  });
  std::vector<std::string> results;
  const auto save = [&](const std::string& path, const std::string& text) {
    Files::WriteInBackground(path, TextToBytes(text), [&results, text](const Files::Outcome& outcome) {
      results.push_back(text + (outcome ? " saved" : " failed"));
    });
  };
  save(file, "first");
  // This folder doesn't exist, so the write fails, yet its result must keep its place between the
  // other two.
  save(Scratch() / "no folder/save", "second");
  save(file, "third");
  RunFrames(3);
  EXPECT_THAT(results, ElementsAre());

  diskIsBack.set_value();
  // The read has to take account of the writes still pending, for it sees the third text at once;
  // the results wait for the next frame.
  EXPECT_EQ(Content(), "third");
  RunFrames();
  EXPECT_THAT(results, ElementsAre("first saved", "second failed", "third saved"));
}

TEST_F(FilesTest, PauseAndQuitWaitForTheWriter) {
  int saved = 0;
  const auto count = [&](const Files::Outcome& outcome) { saved += outcome ? 1 : 0; };
  Files::WriteInBackground(file, {1}, count);
  Application::SetPaused(true);
  // Pausing finishes the write and hands out its result without a frame being run. Quit does the
  // same below.
  EXPECT_EQ(saved, 1);
  Files::WriteInBackground(file, {1, 2}, count);
  Application::Quit();
  EXPECT_EQ(saved, 2);
  EXPECT_EQ(fs::file_size(file), 2u);
}

TEST_F(FilesTest, AnImmediateWriteIsOnDiskAtOnceAndARetryWaitsForTheNextFrame) {
  Files::SetWriteMode(Files::WriteMode::Immediate);
  Files::WriteInBackground(file, {1});
  EXPECT_TRUE(fs::exists(file));

  int attempts = 0;
  std::function<void(const Files::Outcome&)> retry = [&](const Files::Outcome&) {
    // The first call is made by hand and each of the two frames brings one more, so three. Were
    // the result handed out within the write itself, the retry would call itself without end.
    ++attempts;
    Files::WriteInBackground(Scratch() / "no folder/save", {}, retry);
  };
  retry({});
  RunFrames(2);
  EXPECT_EQ(attempts, 3);
}

TEST_F(FilesTest, RenamingReplacesNothing) {
  ASSERT_TRUE(Write("kept"));
  Files::WriteInBackground(Scratch() / "other", {1});
  // The source was only queued for writing, and the target exists, so the rename must refuse and
  // leave the target's text as it is.
  EXPECT_FALSE(Files::Rename(Scratch() / "other", file));
  EXPECT_EQ(Content(), "kept");
}

TEST_F(FilesTest, TheFilesKeptAsideAreFoundInTheOrderOfTheirNumbersGapsAndAll) {
  EXPECT_THAT(Files::KeptAside(file, "damaged"), Optional(IsEmpty()));
  EXPECT_THAT(Files::KeptAside((Scratch() / "nowhere/save").string(), "damaged"), Optional(IsEmpty()))
      << "a missing folder";
  // Only a bare suffix, which counts as 1, or a number without leading zeros belongs to the
  // series. The names are given out of order, and 10 must come after 3, so sorting goes by number
  // and not by text.
  for (const char* name : {"save.damaged10", "save.damaged", "save.damaged3", "save.newer", "save.damagedx",
                           "save.damaged02", "other.damaged2", "save"}) {
    ASSERT_TRUE(Files::Write(Scratch() / name, {}));
  }
  // The search takes the first gap: 1 is taken and 2 is free. Started at 3, which is taken, it
  // gives 4.
  ASSERT_EQ(Files::FreeName(file, "damaged"), file + ".damaged2");
  EXPECT_EQ(Files::FreeName(file, "damaged", 3), file + ".damaged4");
  EXPECT_EQ(Files::FreeName(file, "newer", 2), file + ".newer2");
  EXPECT_THAT(Files::KeptAside(file, "damaged"),
              Optional(ElementsAre(file + ".damaged", file + ".damaged3", file + ".damaged10")));
  EXPECT_THAT(Files::KeptAside(file, "newer"), Optional(ElementsAre(file + ".newer")));
  EXPECT_EQ(Files::KeptAsideNumber(file, "damaged", file + ".damaged"), 1);
  EXPECT_EQ(Files::KeptAsideNumber(file, "damaged", file + ".damaged10"), 10);
  EXPECT_EQ(Files::KeptAsideNumber(file, "damaged", file + ".damaged02"), 0);

  // The walk of the folder goes through the operation gate, so that a test can fail it as any other read.
  std::vector<std::string> asked;
  Files::SetOperationGate([&](Files::Operation operation, const std::string& path) {
    asked.push_back(path);
    return operation == Files::Operation::Read ? EIO : 0;
  });
  // No value means that the folder couldn't be read, unlike the empty list for a folder that is
  // missing or holds nothing kept.
  EXPECT_EQ(Files::KeptAside(file, "damaged"), std::nullopt);
  Files::SetOperationGate({});
  EXPECT_THAT(asked, ElementsAre(fs::path(file).parent_path().string()));
}

TEST_F(FilesTest, ClearingTakesPendingWritesAndSubFoldersButFollowsNoLink) {
  ASSERT_TRUE(Write("outside"));
  const fs::path data = Files::DataFolder();
  fs::create_directories(data / "a/b");
  fs::create_directory_symlink(Scratch(), data / "link");
  fs::create_directory_symlink(Scratch(), data / "a/b/link");
  // Still queued when the folder is cleared. The flush afterwards would bring the file back if
  // clearing had not dealt with it.
  Files::WriteInBackground(data / "a/late", {1});
  Files::ClearFolder(data);
  Files::Flush();
  EXPECT_TRUE(fs::is_empty(data));
  // Both links lead to the scratch folder, so following either would have deleted this file.
  EXPECT_EQ(Content(), "outside");
}

}  // namespace
