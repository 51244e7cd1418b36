/*
 * Keeps waiting commands on a runner node that is made on demand, and starts at most the front one
 * per update.
 */
#include "game/framework/states/popup_queue.h"

#include "game/framework/states/game_manager.h"

namespace Quorvel {

void PopupQueue::Add(float delay, std::function<void()> func) {
  static Ref<PopupQueue> runner;
  if (!runner) runner = Node::Create("PopupQueue")->Add<PopupQueue>();
  runner->commands.push_back({delay, std::move(func)});
}

void PopupQueue::OnUpdate() {
  if (GameManager::CurrentPopup() || commands.empty()) return;
  if (commands.front().delay > 0.001f) {
    delayCounter += Time::Delta();
    if (delayCounter < commands.front().delay) return;
    delayCounter = 0;
  }
  const Command command = std::move(commands.front());
  // Removed before it runs, because the command may itself add to the list.
  commands.erase(commands.begin());
  command.func();
}

}  // namespace Quorvel
