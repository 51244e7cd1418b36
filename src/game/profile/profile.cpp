/*
 * Owns the single player record, created on first use and kept until the process ends, counts days
 * from the first session and fits loaded chapter progress to the configuration.
 */
#include "game/profile/profile.h"

#include <algorithm>

#include "game/data/config/config.h"

namespace Profile {

Varrow::Database& Data() {
  static Varrow::Database& data = *new Varrow::Database;
  return data;
}

IntResult TotalDay() { return IntResult::Set((Calendar::Now() - FirstSessionDateTime().DateTime()).Days() + 1); }

void FitChapters() {
  // The floor of 0 keeps the clamp range valid when `maxChapter` is 0. The head is fitted before
  // the selection, which it bounds: with 10 chapters, a head of 14 and a selection of 12 both
  // become 9.
  const int last = std::max(0, Config::MetaData().player.maxChapter - 1);
  Data().headChapterIndex = static_cast<int16_t>(std::clamp<int>(Data().headChapterIndex, 0, last));
  Data().selectionChapterIndex =
      static_cast<int16_t>(std::clamp<int>(Data().selectionChapterIndex, 0, Data().headChapterIndex));
  Trial::CompleteClearedChapters();
}

}  // namespace Profile
