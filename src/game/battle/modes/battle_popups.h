#pragma once

#include <deque>
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/task.h"

namespace Quorvel {
class GameState;
}

namespace Varrow {

// The line of popups that offer the player something. Each builds its offer when it opens, so only one is open at a
// time, and none opens under the pause popup or for a dead player.
class BattlePopups final : public Tracked {
 public:
  // Opens the popup, hands it `onClose`, and answers it.
  using Opener = std::function<Ref<Quorvel::GameState>(std::function<void()> onClose)>;

  // Stops the battle's time. `onClosed` runs as the popup closes, unless the line was abandoned.
  void Request(Opener open, std::function<void()> onClosed = {});
  void OpenNext();
  void SetPaused(bool value) { paused = value; }
  // Closes the open popup and forgets those that wait or come later.
  void Abandon();

  bool HoldsBattle() const { return paused || busy || !waiting.empty(); }

 private:
  struct Entry {
    Opener open;
    std::function<void()> onClosed;
  };

  static Task<> OpenNextAtEndOfFrame(Ref<BattlePopups> self);
  void Closed(const std::function<void()>& onClosed);

  std::deque<Entry> waiting;
  Ref<Quorvel::GameState> open;
  bool busy = false;  // from a popup's opening until its claims are made
  bool paused = false;
  bool abandoned = false;
};

}  // namespace Varrow
