#include "game/profile/profile_storage.h"

#include <cerrno>

#include "engine/platform/encoding.h"
#include "engine/platform/file_keeping.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene.h"
#include "game/framework/ext/task_ex.h"
#include "game/framework/runtime/console_commands.h"
#include "game/framework/runtime/loader.h"
#include "game/framework/runtime/timer.h"
#include "game/framework/storage/save_trouble.h"
#include "game/framework/storage/secure_prefs.h"
#include "game/profile/profile.h"
#include "game/services/bridge/secrets.h"
#include "game/services/logic/analytics.h"

namespace Profile {
namespace {

using namespace Quorvel;

struct Storage {
  bool complete = false;  // the record is whole: loaded, and a new player's with its starting state
  bool sealed = false;    // the file must stay as it is for the rest of the run
  bool untold = false;    // what stands in the file's place tells of a save kept aside, until the player has read it
  ByteArray image;        // what the file holds or is about to; empty when that is unknown
  std::optional<std::string> notice;
  std::shared_ptr<ISerializer> serializer;
};

Storage& TheStorage() {
  static Storage& storage = *new Storage;
  return storage;
}

void Write(ByteArray bytes) {
  // While the file keeps failing, the autosave tries again every second without a word.
  const bool retrying = SaveTrouble::IsFailing(kFileName);
  if (!retrying) Log::Info("[Profile] Saving player profile...");
  SecurePrefs::SaveData(kFileName, bytes, [](bool saved) {
    if (saved) Log::Info("[Profile] Saved player profile");
  });
  if (TheStorage().serializer) {
    TheStorage().serializer->Save(Base64::Encode(bytes), [](bool saved) {
      Log::Info("[Profile] Saved player profile in serializer:{}", saved ? "True" : "False");
    });
  }
}

// Not until the record is whole, nor in a run that must leave the file alone, nor while the player has yet to read
// why their save was kept aside.
bool MaySave() { return TheStorage().complete && !TheStorage().sealed && !TheStorage().untold; }

// The record as the file holds it. None for one that has outgrown the largest file the game writes: that save fails as
// on a full disk, so the old file stays, the player is told on the banner, and the save is tried again every second
// without a word.
std::optional<ByteArray> Encoded() {
  try {
    return Data().Encode();
  } catch (const std::exception& error) {
    SecurePrefs::SaveFailed(kFileName, error.what(), EOVERFLOW);
    return std::nullopt;
  }
}

void Store(ByteArray bytes) {
  TheStorage().image = std::move(bytes);
  Write(TheStorage().image);
}

void Seal() {
  TheStorage().sealed = true;
  Timer::StopSaving();
}

// What the player is told. The paths go to the log alone: to a player they say nothing, and they may name the
// device's owner.
constexpr std::string_view kUnreadableNotice =
    "Your saved game could not be read, so nothing will be saved this time. It is left as it was.";
constexpr std::string_view kDamagedNotice =
    "Your saved game was damaged, so a new one has begun. A copy of the damaged save is kept on this device.";
constexpr std::string_view kNewerNotice =
    "Your saved game comes from a newer version of the game, so a new one has begun here. Update the game to play "
    "it again: it is kept on this device.";
constexpr std::string_view kTimersNotice =
    "Some of your countdowns could not be read, so they have started over. Your progress is safe.";

std::string FilePath() { return fmt::format("{}/{}", Files::DataFolder(), kFileName); }

void LeaveFileAlone() {
  Seal();
  TheStorage().notice = kUnreadableNotice;
  Log::Warning("[Profile] Nothing will be saved in this run, so that the file stays as it is: {}", FilePath());
}

// Until the player has read why, the new record is not saved: with none in its place, the copy kept aside tells the
// next start that they were never told, however soon this one ends.
void TellOnce(std::string_view notice) {
  TheStorage().notice = notice;
  TheStorage().untold = true;
}

// A copy of the record kept aside, and why.
struct Copy {
  std::string path;
  bool newer = false;  // or else damaged
  int number = 0;
};

// Every copy of the record kept aside, in the order they were set aside: each is numbered past all before it,
// whichever its word. Of two with one number (as earlier versions of the game named them) the damaged one counts as
// the later, so that a copy from a newer version is never played over progress set aside as damaged without a word.
// None when the folder cannot be walked.
std::optional<std::vector<Copy>> CopiesKeptAside() {
  const std::string record = FilePath();
  std::vector<Copy> copies;
  for (const bool newer : {true, false}) {
    const std::string_view word = newer ? "newer" : "damaged";
    const std::optional<std::vector<std::string>> found = Files::KeptAside(record, word);
    if (!found) {
      Log::Error("Can't read the folder, so the copies of the saved profile kept there are not known: {}", record);
      return std::nullopt;
    }
    for (const std::string& path : *found) copies.push_back({path, newer, Files::KeptAsideNumber(record, word, path)});
  }
  std::ranges::stable_sort(copies, {}, &Copy::number);
  return copies;
}

// The countdowns of a copy kept aside lie beside it, so that they stay together.
std::string TimersOf(const std::string& copy) { return copy + ".timers"; }

enum class TimersKept { None, Moved, Stuck };

// Stuck when they are there and cannot go: the copy is then not made, or the start that tells of it would write the
// new player's over them. Those already kept aside as damaged have gone; those that could not be read go too, since a
// later start that reads them would take them for the new player's, but where they cannot, they stay as they were.
TimersKept KeepTimersWith(const std::string& copy) {
  const std::string timers = Timer::StoredFile();
  if (!Files::Exists(timers)) return TimersKept::None;
  const bool leftAlone = FileKeeping::IsLeftAlone(timers);
  const TimersKept stays = leftAlone ? TimersKept::None : TimersKept::Stuck;
  const std::string kept = TimersOf(copy);
  if (const Files::Outcome removed = Files::Remove(kept); !removed) {
    Log::Error("Can't delete the file: {}", removed.error);
    return stays;
  }
  // Or else they stay, and nothing writes over them in this run.
  return FileKeeping::KeepAsideAs(timers, kept) ? TimersKept::Moved : stays;
}

// The countdowns kept with a copy are put in their place, before the copy is: Stuck when they are there and cannot
// come, and the copy then waits with them.
TimersKept PutBackTimers(const std::string& copy) {
  const std::string kept = TimersOf(copy);
  if (!Files::Exists(kept)) return TimersKept::None;
  const std::string timers = Timer::StoredFile();
  const Files::Outcome removed = Files::Remove(timers);
  const Files::Outcome moved = removed ? Files::Rename(kept, timers) : removed;
  if (!moved) {
    Log::Error("Can't rename the file, so the save stays kept aside with its countdowns: {}", moved.error);
    return TimersKept::Stuck;
  }
  FileKeeping::Forget(timers);
  return TimersKept::Moved;
}

// The countdowns put back with a copy are played with it. The new player's, whose they were until now, go.
void PlayTimersBack(TimersKept timers, const std::string& copy) {
  Timer::RemoveAll();
  if (timers == TimersKept::Moved) {
    try {
      Timer::ReadAgain();
      return Log::Info("[Profile] The countdowns kept as {} are played again", TimersOf(copy));
    } catch (const std::exception& error) {
      Log::Error("[Timer] The stored timers are damaged: {}", error.what());
      Timer::RemoveAll();
      if (!FileKeeping::KeepAside(Timer::StoredFile())) return;
    }
  }
  Timer::Save();
}

enum class Taken { Yes, Unreadable, Stuck };

// A copy set aside for coming from a newer version is put back in its place and played, once this version can read it.
Taken TakeBack(const std::string& copy) {
  const std::string record = FilePath();
  const Files::Contents kept = Files::Read(copy);
  if (!kept) return Taken::Unreadable;
  Varrow::Database taken;
  try {
    taken.Decode(kept.bytes);
  } catch (const std::exception& error) {
    Log::Info("[Profile] The save kept as {} can't be read by this version: {}", copy, error.what());
    return Taken::Unreadable;
  }
  if (const Files::Outcome removed = Files::Remove(record); !removed) {
    Log::Error("Can't delete the file: {}", removed.error);
    return Taken::Stuck;
  }
  const TimersKept timers = PutBackTimers(copy);
  if (timers == TimersKept::Stuck) {
    TheStorage().image.clear();  // a record that was in its place is written again
    return Taken::Stuck;
  }
  if (const Files::Outcome moved = Files::Rename(copy, record); moved) {
    TheStorage().image = kept.bytes;
  } else {
    Log::Error("Can't rename the file: {}", moved.error);  // the autosave writes it in its place
  }
  Log::Info("[Profile] The save kept as {} is played again", copy);
  Data() = std::move(taken);
  PlayTimersBack(timers, copy);
  return Taken::Yes;
}

// For a record that cannot be read, whatever the reason: the run begins anew, from a copy kept aside with its
// countdowns, numbered past every copy before it.
void BeginAnew(std::string_view word, std::string_view notice) {
  Data() = {};  // a handler of the version update may have written to it
  Timer::RemoveAll();
  const std::optional<std::vector<Copy>> copies = CopiesKeptAside();
  if (!copies) return LeaveFileAlone();
  const int number = copies->empty() ? 1 : copies->back().number + 1;
  if (number > Files::kLastKeptNumber) {
    Log::Error("[Profile] A copy kept aside has the last number, so no later start would find this one: {}",
               copies->back().path);
    return LeaveFileAlone();
  }
  // The countdowns go first, so that a copy is never made without them; if the record cannot follow, they come back.
  const std::string record = FilePath();
  const std::string aside = Files::FreeName(record, word, number);
  const TimersKept timers = KeepTimersWith(aside);
  if (timers == TimersKept::Stuck) return LeaveFileAlone();
  if (!FileKeeping::KeepAsideAs(record, aside)) {
    if (const Files::Outcome back =
            timers == TimersKept::Moved ? Files::Rename(TimersOf(aside), Timer::StoredFile()) : Files::Outcome{};
        !back)
      Log::Error("Can't rename the file, so the countdowns stay beside where the copy would be: {}", back.error);
    return LeaveFileAlone();
  }
  Timer::Save();
  TellOnce(notice);
}

// With no record in its place, the copy kept aside last is one whose start ended before the player read why: they
// have not begun anew yet, and are told again, of that copy as what it is. One from a newer version that this
// version can read now is played instead. The timers on disk are of that start's new record.
void TellOfTheLastCopy(const Copy& last) {
  const Taken taken = last.newer ? TakeBack(last.path) : Taken::Unreadable;
  if (taken == Taken::Yes) return;
  if (taken == Taken::Stuck) {
    Timer::RemoveAll();
    return LeaveFileAlone();  // it comes back at a later start; a new game saved now would stand in its way
  }
  Log::Info("[Profile] The player has not been told yet why the saved profile was kept as {}", last.path);
  Timer::RemoveAll();
  Timer::Save();
  TellOnce(last.newer ? kNewerNotice : kDamagedNotice);
}

// A game begun anew that has not been played yet: nothing in it is worth more than a save of the player's own.
bool NeverPlayed(const Varrow::Database& record) {
  return record.battleCount == 0 && !record.unfinishedBattle.enable && record.purchasedHistory.packs.empty();
}

// In place of a new player's record that was never played, every copy kept aside has been told: the last one set
// aside for coming from a newer version that this version can read comes back.
void TakeBackNewer() {
  const std::optional<std::vector<Copy>> copies = CopiesKeptAside();
  if (!copies) return;
  for (auto copy = copies->rbegin(); copy != copies->rend(); ++copy) {
    if (copy->newer && TakeBack(copy->path) != Taken::Unreadable) return;  // or an earlier one would come in its place
  }
}

// The log keeps telling where a save from a newer version is, for as long as it is kept.
void SayWhereNewerSavesAre() {
  for (const std::string& copy : Files::KeptAside(FilePath(), "newer").value_or(std::vector<std::string>())) {
    Log::Info("[Profile] A saved profile from a newer version of the game is kept as {}", copy);
  }
}

void ReadFile() {
  const Files::Contents file = SecurePrefs::LoadData(kFileName);
  if (file.status == Files::ReadStatus::Unreadable) {
    Timer::RemoveAll();
    return LeaveFileAlone();
  }
  if (file.bytes.empty()) {
    const std::optional<std::vector<Copy>> copies = CopiesKeptAside();
    if (!copies) {
      Timer::RemoveAll();
      return LeaveFileAlone();  // a copy there may be untold
    }
    if (!copies->empty()) TellOfTheLastCopy(copies->back());
    return SayWhereNewerSavesAre();
  }
  try {
    Data().Decode(file.bytes);
    TheStorage().image = file.bytes;
    if (NeverPlayed(Data())) TakeBackNewer();
    SayWhereNewerSavesAre();
  } catch (const Varrow::NewerLayout& error) {
    Log::Error("[Profile] The saved profile is from a newer version of the game: {}", error.what());
    BeginAnew("newer", kNewerNotice);
  } catch (const std::exception& error) {
    Log::Error("[Profile] The saved profile is damaged: {}", error.what());
    BeginAnew("damaged", kDamagedNotice);
  }
}

// Waits for the serializer's answer to a request, or until that much game time has passed.
Task<> AwaitAnswer(void (*request)(std::function<void(bool)>), float limitSeconds) {
  const auto answered = std::make_shared<bool>(false);
  request([answered](bool) { *answered = true; });
  const double deadline = Time::Now() + limitSeconds;
  while (!*answered && Time::Now() < deadline) co_await NextFrame();
}

void SendMilestone(std::string_view name) {
  Zyl::Analytics::Design::NewUniqueEvent(Nimbra::GeneralAnalytics::Provider::Default, name);
}

class Autosave final : public Component {
 public:
  static constexpr int kExecutionOrder = 10000;  // on pause and quit, after everything that still changes the record

 private:
  void OnStart() override { Run(Watch()); }
  // A write that failed is tried again, once a second.
  void OnUpdate() override {
    if (SecurePrefs::RetryDue(kFileName)) Save();
  }
  void OnApplicationQuit() override { Save(); }
  void OnApplicationPause(bool paused) override {
    if (paused) Save();
  }

  static Routine Watch() {
    while (SaveInterval > 0) {
      co_await RealSeconds(static_cast<float>(SaveInterval));
      Guarded([] {
        if (!MaySave()) return;
        std::optional<ByteArray> bytes = Encoded();
        if (bytes && *bytes != TheStorage().image) Store(std::move(*bytes));
      });
    }
  }
};

Task<> SignIn() {
  constexpr float kLimitSeconds = 60;
  if (!TheStorage().serializer) return TaskEx::Yield();
  SendMilestone("app_loading_signin");
  return AwaitAnswer(SignInToSerializer, kLimitSeconds);
}

Task<> StartSession() {
  SendMilestone("app_loading_profile");
  Log::Info("[Profile] Loading player profile");
  co_await Load();
  FitChapters();
  if (Sessions() < std::numeric_limits<int>::max()) SetSessions(Sessions() + 1);
  Log::Info("[Profile] Loaded player profile. session: {}", Sessions());
  // Saved before its starting state is in, a new record would never get one.
  TheStorage().complete = !IsFirstSession();
  Node::Create("Profile")->Add<Autosave>();
}

Task<> CheckFirstSession() {
  SendMilestone("app_loading_completed");
  if (IsFirstSession()) {
    Guarded([] {
      OnFirstSession.Raise();
      Log::Info("[Profile] Invoked first session");
    });
    TheStorage().complete = true;
  }
  return TaskEx::Yield();
}

}  // namespace

void OnInitialize() {
  if (AutoSignin) Loader::AddPostloadAction(20, SignIn);
  Loader::AddPostloadAction(50, StartSession);
  Loader::AddPostloadAction(100, CheckFirstSession);
}

void AddConsoleCommands() {
  ConsoleCommands::Add({"profile", "reset", ": Quit the game, clear all and reset profile data"}, Reset);
  ConsoleCommands::Add({"profile", "display", ": Display all profile data"}, Display);
}

Task<> Load() {
  ReadFile();
  if (TheStorage().serializer) co_await AwaitAnswer(LoadFromSerializer, IsFirstSession() ? 15 : 5);
}

std::optional<std::string> LoadNotice() {
  if (TheStorage().notice) return TheStorage().notice;
  if (Timer::Lost()) return std::string(kTimersNotice);
  return std::nullopt;
}

void Save() {
  if (!MaySave()) return;
  if (std::optional<ByteArray> bytes = Encoded()) Store(std::move(*bytes));
}

bool SaveAndWait() {
  Save();
  Files::Flush();
  return MaySave() && !TheStorage().image.empty() && !SaveTrouble::IsFailing(kFileName);
}

bool LeavesFileAlone() { return TheStorage().sealed; }

void NoticeRead() {
  Timer::LossTold();
  if (!std::exchange(TheStorage().untold, false)) return;
  Save();
}

void Reset() {
  Application::RequestQuit();
  Settings::DeleteAll();
  SecurePrefs::ClearData();
  Timer::RemoveAll();
  Seal();  // or the quit would write timers, rewards and a battle into the new profile
  Data() = {};
  Write(Data().Encode());
}

void Display() {
  Varrow::Database shown = Data();
  for (auto& pack : shown.purchasedHistory.packs) pack.token = Nimbra::Secrets::Mask(pack.token);
  Log::Info(ToJson(shown).Dump(4));
}

std::string ISerializer::ToString() const { return SimpleName(typeid(*this)); }

void SetSerializer(std::shared_ptr<ISerializer> serializer) {
  Log::Info("[Profile] Initialized with serializer: {}", serializer ? serializer->ToString() : "");
  TheStorage().serializer = std::move(serializer);
}

void SignInToSerializer(std::function<void(bool)> callback) {
  if (TheStorage().serializer) return TheStorage().serializer->SignIn(std::move(callback));
  if (callback) Guarded([&] { callback(false); });
}

void LoadFromSerializer(std::function<void(bool)> callback) {
  Log::Info("[Profile] Loading profile from serializer...");
  const auto answer = [callback = std::move(callback)](bool loaded) {
    if (callback) Guarded([&] { callback(loaded); });
  };
  if (!TheStorage().serializer) return answer(false);
  TheStorage().serializer->Load([answer](const std::string& text) {
    bool loaded = false;
    Guarded([&] {
      if (text.empty()) return;  // nothing is stored there yet
      Data().Decode(Base64::Decode(text));
      Log::Info("[Profile] Loaded profile from serializer");
      loaded = true;
    });
    answer(loaded);
  });
}

}  // namespace Profile
