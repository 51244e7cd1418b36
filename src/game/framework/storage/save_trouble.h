#pragma once

#include <optional>
#include <string>
#include <string_view>

// The game's files that it could not save, for as long as they stay so: what the player must be told. They are those
// whose writes through FileKeeping (SecurePrefs::SaveData, the settings store) fail.
namespace Quorvel::SaveTrouble {

// What keeps the files from being saved, in the player's terms.
enum class Cause { NoSpace, NoPermission, Other };
Cause CauseOf(int error);  // an errno value

// None while everything is saved. Of several causes, the one that the player can most likely mend.
std::optional<Cause> Current();
// Whether the file's last write failed. `file` is relative to the persistent-data folder, as for SecurePrefs.
bool IsFailing(std::string_view file);

}  // namespace Quorvel::SaveTrouble
