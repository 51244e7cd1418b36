/*
 * Drives the encrypted store from outside: it writes settings, objects and raw files, reopens the
 * home folder or damages a file on disk, and compares what comes back. Failures are provoked by a
 * write gate, which sees each write step and answers 0 to let it pass or an errno to fail it. The
 * gate stays set until it is replaced, so a test clears it before it expects a save to succeed.
 * The JsonEx tests at the end cover the text forms by themselves.
 */
#include "game/framework/storage/secure_prefs.h"

#include "engine/assets/types.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "game/framework/storage/core.h"
#include "game/framework/storage/json_ex.h"
#include "game/framework/storage/save_trouble.h"
#include "game/framework/storage/static_config_data.h"
#include "support/allocations.h"
#include "support/storage_test.h"

namespace Quorvel {
namespace {

namespace fs = std::filesystem;
using SecurePrefs::Unwrapped;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Describe names the field once for writing and reading alike. A field that the JSON lacks leaves
// the score at its initial 0, which several checks use to tell "read, but nothing found" from a
// given default such as Record{1}.
struct Record {
  void Describe(Fields& fields) { fields("score", score); }

  int score = 0;
};

// The class name gives both the asset path Configs/Tuning and the start of the storage key; the
// int is the type of the data that is saved.
class Tuning final : public StaticConfig<Tuning, int> {};

using SecurePrefsTest = StorageTest;

// Players' files depend on these values, which were worked out apart from this code.
TEST_F(SecurePrefsTest, TheDerivedIdsAndTheCipherAreTheStoredFormat) {
  EXPECT_EQ(Core::DeviceId(), "679073848E38E47395898DA23A11F87B");
  EXPECT_EQ(Core::Salt(), "F3D07DE5EFB5E2C3EAFC16B0CF7E07FA");
  EXPECT_EQ(Core::Instance().securityOptions.cryptokey + Core::Instance().securityOptions.salt, "");
  EXPECT_EQ(Core::GameName(), "game");
  // A first argument of dots alone leaves no usable name, so the second is taken, in lower case
  // and without its space.
  EXPECT_EQ(Core::GetGameName("..", "My Game"), "mygame");

  // The first letter takes two bytes in UTF-8, so the 40 characters are 41 bytes. The 56 Base64
  // characters with one pad also decode to 41 bytes: the cipher works on bytes and adds no length
  // of its own.
  const std::string text = "é, and more letters than the key has got";
  const std::string enciphered = "Lg6lZpSylFextKeqZq6auaaopbhhuquSpGKkq6tXsJWwZqnM2Jmtorg=";
  EXPECT_EQ(SecurePrefs::EncryptString(text), enciphered);
  EXPECT_EQ(SecurePrefs::DecryptString(enciphered), text);
  EXPECT_EQ(SecurePrefs::EncryptString("ajFa"), "zM+/pw==");
  // A name differs from a string in the Base64 characters that are neither letters nor digits: +
  // becomes s, / becomes g and = becomes n. These letters occur in Base64 too, so a name cannot be
  // turned back into its text.
  EXPECT_EQ(SecurePrefs::EncryptName("ajFa"), "zMsgpwnn");
}

TEST_F(SecurePrefsTest, SettingsAndObjectsSurviveARestart) {
  SecurePrefs::SetInt("lives", 3);
  SecurePrefs::SetFloat("speed", 0.5f);
  SecurePrefs::SetString("name", "Ada");
  SecurePrefs::SetObject("wrapped", Record{7});
  SecurePrefs::SetObject("bare", Unwrapped{}, Record{8});
  RunFrames();
  Platform::OpenHome(Home());

  // The setting is kept under its enciphered name, so the plain one finds nothing.
  EXPECT_FALSE(Settings::Has("lives"));
  EXPECT_EQ(SecurePrefs::GetInt("lives"), 3);
  EXPECT_EQ(SecurePrefs::GetFloat("speed"), 0.5f);
  EXPECT_EQ(SecurePrefs::GetString("name"), "Ada");
  // The default comes back as given: decrypting it would fail on text that is not Base64.
  EXPECT_EQ(SecurePrefs::GetString("unknown", "not Base64!"), "not Base64!");
  EXPECT_EQ(SecurePrefs::GetObject("wrapped", Record{}).score, 7);
  EXPECT_EQ(SecurePrefs::GetObject("bare", Unwrapped{}, Record{}).score, 8);
  // The file exists, so the default Record{1} is not used; the wrapper's JSON has no "score" at
  // its top level, and the field keeps 0.
  EXPECT_EQ(SecurePrefs::GetObject("wrapped", Unwrapped{}, Record{1}).score, 0);
}

TEST_F(SecurePrefsTest, AConfigurationStoresItsDataUnderItsNameAndVersion) {
  Types::Register<Tuning>();
  WriteAsset("Configs/Tuning.json", R"({"@type": "Tuning", "version": 4})");
  // Nothing is saved yet, so LoadData returns its argument. The key is the name followed by the
  // version, here "Tuning4", so a new version number starts again from the defaults.
  EXPECT_EQ(Tuning::LoadData(1), 1);
  Tuning::SaveData(2);
  EXPECT_EQ(Tuning::LoadData(1), 2);
  EXPECT_EQ(SecurePrefs::GetObject("Tuning4", 0), 2);
}

TEST_F(SecurePrefsTest, ADamagedObjectThrowsWhenWrappedAndIsLoggedWhenNot) {
  SecurePrefs::SetObject("key", Record{7});
  // Five bytes are too few for the JSON to be whole. The wrapped form throws, while the unwrapped
  // one logs the damage and returns the default.
  fs::resize_file(OnlyDataFile(), 5);
  EXPECT_THROW(SecurePrefs::GetObject("key", Record{}), JsonError);
  EXPECT_EQ(SecurePrefs::GetObject("key", Unwrapped{}, Record{1}).score, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));
  // An empty file counts as no object, so even the wrapped form returns its default here.
  fs::resize_file(OnlyDataFile(), 0);
  EXPECT_EQ(SecurePrefs::GetObject("key", Record{1}).score, 1);
}

TEST_F(SecurePrefsTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
  std::vector<bool> results;
  const auto note = [&](bool saved) { results.push_back(saved); };
  SecurePrefs::SaveData("slots/one", {1}, note);
  // The gate is set after the first save, which has already gone through, so the results are true
  // and then false.
  Files::SetWriteGate(
      [](Files::WriteStep step, const std::string&) { return step == Files::WriteStep::Fill ? ENOSPC : 0; });
  SecurePrefs::SaveData("slots/one", {2}, note);
  RunFrames();
  EXPECT_THAT(results, ElementsAre(true, false));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Can't save the file: ")));
  EXPECT_EQ(SecurePrefs::LoadData("slots/one").bytes, ByteArray{1});

  // "slots/one" is a file by now, so no folder of that name can be made for the new save.
  SecurePrefs::SaveData("slots/one/under a file", {}, note);
  EXPECT_FALSE(results.back()) << "a folder that cannot be made fails the save, and throws at no one";
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't create the folder: ")));
}

TEST_F(SecurePrefsTest, AFileThatKeepsFailingIsLoggedOnceTellsWhyAndIsClearedBySaving) {
  int rounds = 0;
  for (const auto& [error, cause] : {std::pair(ENOSPC, SaveTrouble::Cause::NoSpace),
                                     {EDQUOT, SaveTrouble::Cause::NoSpace},
                                     {EACCES, SaveTrouble::Cause::NoPermission},
                                     {EROFS, SaveTrouble::Cause::NoPermission},
                                     {EIO, SaveTrouble::Cause::Other}}) {
    SCOPED_TRACE(error);
    ++rounds;
    Files::SetWriteGate(
        [error](Files::WriteStep step, const std::string&) { return step == Files::WriteStep::Rename ? error : 0; });
    // Three failed attempts on one file give one error in the log, whatever the errno.
    for (int attempt = 0; attempt < 3; ++attempt) SecurePrefs::SaveData("slot", {1});
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Can't save the file: ")));
    EXPECT_EQ(SaveTrouble::Current(), cause);
    EXPECT_TRUE(SaveTrouble::IsFailing("slot"));

    Files::SetWriteGate({});
    SecurePrefs::SaveData("slot", {2});
    // The first save that succeeds clears the trouble and logs the recovery; the second must add
    // no further line. The log is not emptied between rounds, so the count equals the rounds so
    // far.
    SecurePrefs::SaveData("slot", {3});
    RunFrames();
    EXPECT_EQ(SaveTrouble::Current(), std::nullopt);
    EXPECT_EQ(std::ranges::count(Logged(), "Saved the file again: slot"), rounds);
  }
}

// The record's autosave and the timers ask every frame whether their file is due again: while none fails, that asks
// nothing of the heap.
TEST_F(SecurePrefsTest, AFailingFileIsDueOnceASecondAndAskingCostsNoAllocationWhileNoneFails) {
  std::vector<bool> due;
  const auto ask = [&] {
    // The answers are collected outside the counted block, since filling the vector allocates by
    // itself.
    due = {SecurePrefs::RetryDue("slot"), SecurePrefs::RetryDue("other")};
    return CountAllocations([] {
      SecurePrefs::RetryDue("slot");
      SecurePrefs::RetryDue("other");
    });
  };
  SecurePrefs::SaveData("slot", {1});
  RunFrames();
  EXPECT_EQ(ask(), 0);
  EXPECT_THAT(due, ElementsAre(false, false));

  Files::SetWriteGate(
      [](Files::WriteStep step, const std::string&) { return step == Files::WriteStep::Fill ? ENOSPC : 0; });
  SecurePrefs::SaveData("slot", {2});
  RunFrames();
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Can't save the file: ")));
  ask();
  EXPECT_THAT(due, ElementsAre(false, false)) << "within the second";
  // The retry falls due a second after the failure, and for the failing file alone.
  RunSeconds(1);
  ask();
  EXPECT_THAT(due, ElementsAre(true, false));

  Files::SetWriteGate({});
  SecurePrefs::SaveData("slot", {3});
  RunFrames();
  EXPECT_EQ(ask(), 0);
  EXPECT_THAT(due, ElementsAre(false, false));
}

TEST_F(SecurePrefsTest, AnUnreadableFileIsNotMissingAndIsNeverReplaced) {
  EXPECT_EQ(SecurePrefs::LoadData("save").status, Files::ReadStatus::Missing);
  // The link's target does not exist, so there is an entry that cannot be opened. Treating it as
  // missing would let the next save replace it.
  fs::create_symlink("on a drive that is away", Home() / "data/save");
  EXPECT_EQ(SecurePrefs::LoadData("save").status, Files::ReadStatus::Unreadable);
  std::optional<bool> saved;
  SecurePrefs::SaveData("save", {1}, [&](bool outcome) { saved = outcome; });
  EXPECT_EQ(saved, false);
  EXPECT_TRUE(fs::is_symlink(OnlyDataFile()));
  // The read has told it: a save left undone on purpose is no failure to put before the player.
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Can't read file: ")));
  EXPECT_EQ(SaveTrouble::Current(), std::nullopt);

  // Clearing removes the link itself, after which the name is free and can be saved again.
  SecurePrefs::ClearData();
  SecurePrefs::SaveData("save", {1});
  EXPECT_TRUE(SecurePrefs::LoadData("save"));
}

TEST_F(SecurePrefsTest, DamagedFilesAreSetAsideUnderFreeNames) {
  for (const std::string name : {"save.damaged", "save.damaged2"}) {
    // Each file holds the name it is expected to get, so reading "save.damaged" after the second
    // round shows that it was not overwritten.
    SecurePrefs::SaveData("save", TextToBytes(name));
    EXPECT_EQ(SecurePrefs::SetAsideDamaged("save"), (Home() / "data" / name).string());
  }
  EXPECT_EQ(SecurePrefs::LoadData("save.damaged").bytes, TextToBytes("save.damaged"));
  EXPECT_FALSE(SecurePrefs::SetAsideDamaged("save"));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Can't rename")));
}

TEST_F(SecurePrefsTest, DeleteTakesTheObjectBeforeTheSettingAndClearingSparesSettings) {
  SecurePrefs::SetInt("key", 1);
  SecurePrefs::SetObject("key", 2);
  // One Delete removes one thing: the object goes first, and the setting of the same name needs a
  // second call.
  SecurePrefs::Delete("key");
  EXPECT_EQ(SecurePrefs::GetObject("key", 0), 0);

  ASSERT_TRUE(Files::Write(Files::CacheFolder() + "/log.txt", {}));
  SecurePrefs::ClearData();
  EXPECT_TRUE(fs::is_empty(Files::CacheFolder()));
  EXPECT_EQ(SecurePrefs::GetInt("key"), 1);
  SecurePrefs::Delete("key");
  EXPECT_EQ(SecurePrefs::GetInt("key"), 0);
}

using JsonExTest = StorageTest;

TEST_F(JsonExTest, ListsTravelInsideAnObject) {
  const int array[] = {1, 2};
  EXPECT_EQ(JsonEx::ArrayToJson(array), R"({"list":[1,2]})");
  EXPECT_EQ(JsonEx::ListFromJson<Record>(JsonEx::ListToJson<Record>({{4}, {5}})).at(1).score, 5);
}

TEST_F(JsonExTest, ASignatureShowsTampering) {
  std::string text = JsonEx::ToSafeJson(Record{3});
  EXPECT_EQ(text, R"({"data":"{\"score\":3}","signature":"294F8BAFE03F8B11AEC100FE35907601"})");
  EXPECT_EQ(JsonEx::FromSafeJson<Record>(JsonEx::ToSafeJson(Record{3}, true)).score, 3);
  // The first 3 in the text is the score inside "data", so this changes the content and leaves the
  // signature as it was. With the check on, the mismatch gives a default Record; with it off, the
  // changed 9 is read.
  text[text.find('3')] = '9';
  EXPECT_EQ(JsonEx::FromSafeJson<Record>(text, true).score, 0);
  EXPECT_EQ(JsonEx::FromSafeJson<Record>(text, false).score, 9);
  EXPECT_EQ(JsonEx::FromSafeJson<Record>("{}", false).score, 0);
}

}  // namespace
}  // namespace Quorvel
