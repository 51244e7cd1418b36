/*
 * Request stops time and queues a popup, and OpenNext opens the front one when nothing holds the
 * line. Its closing leads to Closed, which runs the callback and then either resumes time or opens
 * the next popup at the end of the frame.
 */
#include "game/battle/modes/battle_popups.h"

#include "game/battle/modes/game_logic.h"
#include "game/framework/states/game_manager.h"

namespace Varrow {

void BattlePopups::Request(Opener open, std::function<void()> onClosed) {
  if (abandoned) return;
  Time::SetScale(0);
  waiting.push_back({std::move(open), std::move(onClosed)});
  OpenNext();
}

void BattlePopups::OpenNext() {
  if (busy || paused || waiting.empty() || GameInfo::Player().stats.isDead) return;
  Entry entry = std::move(waiting.front());
  waiting.pop_front();
  // Set before the popup is built, so that a request made meanwhile only queues.
  busy = true;
  open = entry.open([self = Ref(this), onClosed = std::move(entry.onClosed)] {
    // The popup may outlive this line.
    if (self) self->Closed(onClosed);
  });
}

void BattlePopups::Closed(const std::function<void()>& onClosed) {
  if (abandoned) return;
  open = nullptr;
  // Still busy here, so a popup requested by the callback joins the line, and the check below sees
  // it.
  if (onClosed) Guarded(onClosed);
  if (waiting.empty()) {
    busy = false;
    GameInfo::logic->ResumeTime();
  } else {
    OpenNextAtEndOfFrame(this);
  }
}

// A chest's popup makes its claims after it has closed.
Task<> BattlePopups::OpenNextAtEndOfFrame(Ref<BattlePopups> self) {
  co_await EndOfFrame();
  if (!self) co_return;
  self->busy = false;
  self->OpenNext();
}

void BattlePopups::Abandon() {
  // Must come before ClosePopup: Closed then returns at once, with no callback run and no time
  // resumed.
  abandoned = true;
  waiting.clear();
  Quorvel::GameManager::ClosePopup(std::exchange(open, nullptr));
}

}  // namespace Varrow
