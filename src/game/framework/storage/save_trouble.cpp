/*
 * Sorts the write failures that FileKeeping holds into causes for the player.
 */
#include "game/framework/storage/save_trouble.h"

#include <cerrno>

#include "engine/platform/file_keeping.h"

namespace Quorvel::SaveTrouble {

Cause CauseOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return Cause::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS:
      return Cause::NoPermission;
    default:
      return Cause::Other;
  }
}

std::optional<Cause> Current() {
  std::optional<Cause> worst;
  for (const int error : FileKeeping::Failures()) {
    // A lower enumerator wins, so the order of Cause is the ranking: EACCES followed by ENOSPC
    // gives NoSpace.
    if (!worst || CauseOf(error) < *worst) worst = CauseOf(error);
  }
  return worst;
}

bool IsFailing(std::string_view file) {
  // The path must be spelled as SecurePrefs spells it for its writes, since FileKeeping is asked
  // by full path.
  return FileKeeping::Failure(fmt::format("{}/{}", Files::DataFolder(), file)) != 0;
}

}  // namespace Quorvel::SaveTrouble
