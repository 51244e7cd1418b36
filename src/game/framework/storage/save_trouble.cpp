#include "game/framework/storage/save_trouble.h"

#include <cerrno>
#include <map>

#include "engine/platform/settings.h"

namespace Quorvel::SaveTrouble {
namespace {

std::map<std::string, Cause, std::less<>>& Failing() {
  static auto& failing = *new std::map<std::string, Cause, std::less<>>;
  return failing;
}

}  // namespace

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

void Failed(std::string_view file, int error) { Failing().insert_or_assign(std::string(file), CauseOf(error)); }

void Saved(std::string_view file) {
  if (const auto found = Failing().find(file); found != Failing().end()) Failing().erase(found);
}

std::optional<Cause> Current() {
  std::optional<Cause> worst;
  const auto consider = [&](Cause cause) {
    if (!worst || cause < *worst) worst = cause;
  };
  for (const auto& [file, cause] : Failing()) consider(cause);
  if (const int error = Settings::SaveError(); error != 0) consider(CauseOf(error));
  return worst;
}

bool IsFailing(std::string_view file) { return Failing().contains(file); }

}  // namespace Quorvel::SaveTrouble
