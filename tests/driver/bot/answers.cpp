/*
 * Picks the button to tap in the popup on top. The reachable buttons are narrowed to those inside
 * that popup and matched by name against a fixed list. Only when no name fits are they scored as
 * cards of a supply choice.
 */
#include "driver/bot/answers.h"

#include <algorithm>
#include <string_view>

#include "engine/canvas/reach.h"
#include "game/battle/popups/ui_supply_choice_item.h"
#include "game/data/info/game_info.h"
#include "game/framework/states/game_manager.h"

using namespace Varrow;

namespace Bot {
namespace {

// In the order of preference.
constexpr std::string_view kAnswers[] = {"reviveButton", "resumeButton", "startButton", "effectSkipButton",
                                         "nextButton"};

Ref<Button> ChooseCard(const std::vector<Ref<Button>>& buttons, RandomGenerator& random) {
  Ref<Button> best;
  double highest = -1;
  for (const Ref<Button>& button : buttons) {
    const Ref<UiSupplyChoiceItem> card = button->GetNode()->GetInParent<UiSupplyChoiceItem>();
    if (!card) continue;
    double liking = random.NextDouble();
    if (const auto& [definition, upgrade] = card->Info(); definition) {
      // With a draw of 0.4, a weapon at level 1 scores 2.4 and a passive above level 1 scores 0.9.
      // The draw settles the choice among cards of equal standing.
      liking += (definition->type == SupplyType::Passive ? 0 : 2) + (upgrade->level > 1 ? 0.5 : 0);
    }
    if (liking > highest) {
      highest = liking;
      best = button;
    }
  }
  return best;
}

}  // namespace

Ref<Button> ChooseAnswer(RandomGenerator& random) {
  const Ref<Quorvel::GameState> popup = Quorvel::GameManager::CurrentPopup();
  if (!popup || GameInfo::finishState != GameFinishState::None) return nullptr;
  std::vector<Ref<Button>> buttons = Reach::Buttons();
  std::erase_if(buttons, [&](const Ref<Button>& button) { return !button->GetNode()->IsWithin(*popup->GetNode()); });

  // The outer loop runs over the names, so the order of the list decides, not the order of the
  // buttons.
  for (const std::string_view name : kAnswers) {
    const auto found =
        std::ranges::find(buttons, name, [](auto& button) -> std::string_view { return button->GetNode()->Name(); });
    if (found != buttons.end()) return *found;
  }
  return ChooseCard(buttons, random);
}

}  // namespace Bot
