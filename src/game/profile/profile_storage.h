#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/task.h"

// Loading and saving the record.
namespace Profile {

inline constexpr std::string_view kFileName = "Profile.Data";

inline constinit int SaveInterval = 1;  // real seconds between the autosave's checks; 0 or less ends it
inline constinit bool AutoSignin = true;

// The start-up hook: gives the loader the sign-in, the load and the first-session check.
void OnInitialize();
void AddConsoleCommands();

// A damaged file is set aside and an unreadable one left alone; either way the run starts from a new record. A save
// kept aside for coming from a newer version is read again once this version can, in place of no record or of a new
// player's that was never played.
Task<> Load();
// What to tell the player, if that happened.
std::optional<std::string> LoadNotice();
// The player has read it. Until then a save kept aside, or the timers lost, are told again at the next start: the new
// record and the timers are not saved before.
void NoticeRead();

// Writes the file now. Does nothing until the record is loaded and, for a new player, has its starting state; nor in a
// run that must leave the file alone.
void Save();
// The same, and waits for the disk. Answers whether the file now holds the record.
bool SaveAndWait();
// Whether this run leaves the file alone, and so must keep nothing else that belongs to the record it plays.
bool LeavesFileAlone();

void Reset();    // wipes everything, writes a new record, and quits
void Display();  // in the log

// A second home for the record, such as a cloud save. Its texts are the file's bytes in Base64.
class ISerializer {
 public:
  virtual ~ISerializer() = default;

  virtual void SignIn(std::function<void(bool)> callback) = 0;
  virtual void Load(std::function<void(const std::string&)> callback) = 0;
  virtual void Save(const std::string& data, std::function<void(bool)> callback) = 0;
  virtual std::string ToString() const;  // its class's name
};

void SetSerializer(std::shared_ptr<ISerializer> serializer);
// Without a serializer both answer false at once.
void SignInToSerializer(std::function<void(bool)> callback);
void LoadFromSerializer(std::function<void(bool)> callback);

}  // namespace Profile
