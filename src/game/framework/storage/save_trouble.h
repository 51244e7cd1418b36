#pragma once

#include <optional>
#include <string>
#include <string_view>

// The game's files that it could not save, for as long as they stay so: what the player must be told. Each owner of a
// file reports every write's outcome; the settings store, which lives below the game, is asked.
namespace Quorvel::SaveTrouble {

// What keeps the files from being saved, in the player's terms.
enum class Cause { NoSpace, NoPermission, Other };
Cause CauseOf(int error);  // an errno value

// `file` is the name of the file within the home, as the log may show it; the player is never shown it.
void Failed(std::string_view file, int error);
void Saved(std::string_view file);

// None while everything is saved. Of several causes, the one that the player can most likely mend.
std::optional<Cause> Current();
// Whether the file's last write failed.
bool IsFailing(std::string_view file);

}  // namespace Quorvel::SaveTrouble
