#include "game/profile/profile.h"

namespace Profile {

Varrow::Database& Data() {
  static Varrow::Database& data = *new Varrow::Database;
  return data;
}

IntResult TotalDay() { return IntResult::Set((Calendar::Now() - FirstSessionDateTime().DateTime()).Days() + 1); }

}  // namespace Profile
