/*
 * Gives each button of the panel one kind of pickup and drops it at a fixed distance around the
 * player.
 */
#include "game/debug/test/ui_test_collectable_panel.h"

#include "engine/canvas/button.h"
#include "engine/core/random.h"
#include "game/battle/arena/playground.h"
#include "game/battle/loaders/factory_creators.h"
#include "game/battle/player/player_presenter.h"
#include "game/data/factory.h"
#include "game/data/info/game_info.h"

namespace Varrow::Test {
namespace {

constexpr float kDistance = 7;      // units from the player
constexpr float kTooShort = 1e-5f;  // a direction no longer than this drops the pickup on the player

}  // namespace

void UiTest_CollectablePanel::Describe(Fields& fields) {
  fields("pizzaButton", pizzaButton).Required();
  fields("bombButton", bombButton).Required();
  fields("chestButton", chestButton).Required();
  fields("magnetButton", magnetButton).Required();
  fields("coinButton", coinButton).Required();
  fields("fewCoinButton", fewCoinButton).Required();
  fields("lotsOfCoinButton", lotsOfCoinButton).Required();
  fields("designCardButton", designCardButton).Required();
}

void UiTest_CollectablePanel::OnStart() {
  const std::pair<Ref<Button>, PickupType> buttons[]{
      {pizzaButton, PickupType::Heal},
      {bombButton, PickupType::Bomb},
      {chestButton, PickupType::SkillChest},
      {magnetButton, PickupType::Magnet},
      {coinButton, PickupType::SingleCoin},
      {fewCoinButton, PickupType::FewCoin},
      {lotsOfCoinButton, PickupType::LotsOfCoin},
      {designCardButton, PickupType::DesignCard},
  };
  // A new button needs its field, its line in Describe and its pair in this table; the loop does
  // the rest.
  for (const auto& [button, type] : buttons) {
    // Captured by name: clang before 16 cannot capture a structured binding.
    button->onClick.Subscribe(this, [type = type] { DropNearPlayer(type); });
  }
}

void UiTest_CollectablePanel::DropNearPlayer(PickupType type) {
  // The empty check has to come before Player() is asked for. With no player, no presenter or no
  // playground, the click does nothing.
  if (GameInfo::players.empty() || !GameInfo::Player().presenter || !Playground::Instance()) return;
  const Vec2 point = Random::InsideUnitCircle();
  const float length = glm::length(point);
  // Dividing by the length turns a point anywhere in the circle into a pure direction, so the
  // distance is the same each time. The point (0.3, 0.4) has length 0.5 and gives (0.6, 0.8),
  // which is 4.2 and 5.6 units away on the two axes. A point at the centre has no direction, and
  // dividing by its length could give NaN.
  const Vec2 direction = length <= kTooShort ? Vec2(0) : point / length;
  const Vec3 player = GameInfo::Player().presenter->Position();
  const Ref<Node> pickup = Factory::Environments::CreatePickup(type, Playground::Root());
  pickup->SetPosition(Vec3(player.x + direction.x * kDistance, player.y + direction.y * kDistance, 0));
}

}  // namespace Varrow::Test
