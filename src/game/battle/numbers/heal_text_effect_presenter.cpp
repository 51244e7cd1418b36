#include "game/battle/numbers/heal_text_effect_presenter.h"

#include <algorithm>

#include "game/battle/modes/game_logic.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/systems/damage_notify_system.h"
#include "game/data/app_events.h"
#include "game/data/factory.h"

namespace Varrow {
namespace {

constexpr Color kHealColor{0, 1, 0, 1};
// About what a number of three digits covers: a hit there while another number is in the air shows none.
constexpr Vec2 kNumberRoom{1.1f, 0.6f};

// By the hit's final attack over its base attack.
constexpr IntRangeColor kFactorRangeColors[] = {
    {-2147483648.0f, 2, {1, 1, 1, 1}},
    {2, 5, {1, 235 / 255.0f, 4 / 255.0f, 1}},
    {5, 10, {1, 0.5f, 0, 1}},
    {10, 20, {1, 0, 0, 1}},
    {20, 2147483648.0f, {0.7f, 0.1f, 0.1f, 1}},
};

}  // namespace

void HealTextEffectPresenter::SetEnable(bool enable) {
  if (instance) enable ? instance->Listen() : instance->StopListening();
}

void HealTextEffectPresenter::OnCreate() {
  instance = this;
  shown.reserve(kMostDamageNumbers);
  textEffectFactory.emplace(Factory::TextEffectLoader().LoadTextEffect(0), GetNode());
  App::Events::Gameplay::OnGameStarted.Subscribe(this, [this] { Listen(); });
  App::Events::Gameplay::OnGameFinished.Subscribe(this, [this] {
    StopListening();
    shown.clear();  // the numbers go with the battle, and the next one starts with room for all
    textEffectFactory->DestroyAll();
  });
}

void HealTextEffectPresenter::Listen() {
  StopListening();
  logic = GameInfo::logic.get();
  if (!logic) return;
  logic->OnPlayerHeal.Subscribe(this, [this](Info::PlayerInfo& player, float heal) {
    Show(heal, kHealColor, player.presenter->HealingTextEffectPosition());
  });
  damageNotifySystem = logic->TryGetSystem<IDamageNotifySystem>();
  if (!damageNotifySystem) return;
  damageNotifySystem->Damaged.Subscribe(this, [this](const MessageData::AttackData& hit) { ShowDamage(hit); });
}

void HealTextEffectPresenter::StopListening() {
  if (logic) logic->OnPlayerHeal.Unsubscribe(this);
  if (damageNotifySystem) damageNotifySystem->Damaged.Unsubscribe(this);
}

void HealTextEffectPresenter::ShowDamage(const MessageData::AttackData& hit) {
  const float factor = hit.attackValue / hit.baseAttackValue;  // no band holds what a base of 0 gives
  const auto band =
      std::ranges::find_if(kFactorRangeColors, [&](const IntRangeColor& range) { return range.IsInRange(factor); });
  if (band == std::end(kFactorRangeColors) || std::ssize(shown) >= kMostDamageNumbers) return;
  const void* target = hit.receiver;
  const Vec3 position = hit.receiver->Position();
  const auto inTheWay = [&](const Shown& number) {
    const Vec3 gap = glm::abs(number.effect->Position() - position);
    return number.target == target || (gap.x < kNumberRoom.x && gap.y < kNumberRoom.y);
  };
  if (std::ranges::any_of(shown, inTheWay)) return;

  HealTextEffect& effect = *textEffectFactory.value().Create(Math::RoundToInt(hit.attackValue), band->color, position);
  shown.push_back({target, &effect});
  effect.Play([this, &effect] {
    std::erase_if(shown, [&](const Shown& number) { return number.effect == &effect; });
    effect.Dispose();
  });
}

void HealTextEffectPresenter::Show(float value, Color color, Vec3 position) {
  HealTextEffect& effect = *textEffectFactory.value().Create(Math::RoundToInt(value), color, position);
  effect.Play([&effect] { effect.Dispose(); });
}

}  // namespace Varrow
