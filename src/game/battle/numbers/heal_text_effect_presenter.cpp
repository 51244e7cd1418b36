/*
 * Turns the heals and hits of the running battle into numbers that rise from their targets. Listen
 * subscribes to both sources: a heal goes straight to Show, while ShowDamage drops a hit unless it
 * finds a colour band, a free target and clear space. Damage numbers stay in `shown` until End
 * takes them out, either when their flight is over or when OnLateUpdate finds them touching the
 * courier. OnCreate has to come first, since it makes the factory that both kinds of number come
 * from.
 */
#include "game/battle/numbers/heal_text_effect_presenter.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/text/world_text.h"
#include "game/battle/input/tutorial_hints.h"
#include "game/battle/modes/game_logic.h"
#include "game/battle/player/character_visual.h"
#include "game/battle/player/player_hud.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/systems/damage_notify_system.h"
#include "game/data/app_events.h"
#include "game/data/factory.h"

namespace Varrow {
namespace {

constexpr Color kHealColor{0, 1, 0, 1};
// Kept clear around the courier: its bob and swell, one frame of its walk, and some air.
constexpr float kCourierMargin = 0.15f;

// Characters in the decimal text, with the minus sign counted: -120 starts at 2, and the rests -12
// and -1 bring it to 4. Division truncates towards zero, so a negative value also ends the loop; 0
// gives 1.
int LengthOf(int value) {
  int length = value < 0 ? 2 : 1;
  for (int rest = value / 10; rest != 0; rest /= 10) ++length;
  return length;
}

Rect Moved(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

Rect Hull(Rect rect, const Rect& other) {
  rect.Include(other.min);
  rect.Include(other.max);
  return rect;
}

// By the hit's final attack over its base attack.
constexpr IntRangeColor kFactorRangeColors[] = {
    {-2147483648.0f, 2, {1, 1, 1, 1}},
    {2, 5, {1, 235 / 255.0f, 4 / 255.0f, 1}},
    {5, 10, {1, 0.5f, 0, 1}},
    {10, 20, {1, 0, 0, 1}},
    {20, 2147483648.0f, {0.7f, 0.1f, 0.1f, 1}},
};

}  // namespace

// Only the subscriptions change, so numbers already in the air finish their flight after a switch
// to off. Without an instance the call does nothing.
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
    courier.clear();
    courierOutline = {Vec2(0), Vec2(0)};
    // Comes after `shown` is emptied, because its entries hold plain pointers to the factory's
    // effects.
    textEffectFactory->DestroyAll();
  });
}

// After the frame's moves, where the courier is drawn: the numbers that it walked into go.
void HealTextEffectPresenter::OnLateUpdate() {
  courierOutline = Courier();
  // Backwards, because End erases the entry from `shown`, and the indexes still to be visited must
  // not shift.
  for (size_t index = shown.size(); index-- > 0;) {
    HealTextEffect& effect = *shown[index].effect;
    if (effect.textMesh->Bounds().Overlaps(courierOutline)) End(effect);
  }
}

// The courier's body and the bars under it; the tutorial's bubble over it is not the courier.
void HealTextEffectPresenter::FindCourier() {
  // The parts are gathered once per Listen, inactive ones included; Courier then skips whatever is
  // off in a given frame, so a part that is switched on later still counts.
  courier.clear();
  if (GameInfo::players.empty()) return;
  const Ref<PlayerPresenter> presenter = GameInfo::Player().presenter;
  if (!presenter) return;
  if (const Ref<CharacterVisual> visual = presenter->Visual()) {
    std::ranges::copy(visual->GetNode()->GetAllInChildren<Renderer>(Inactive::Include), std::back_inserter(courier));
  }
  if (const Ref<PlayerHUD> hud = presenter->Hud()) {
    for (const Node* part : hud->GetNode()->Children()) {
      if (part->Get<UiPlayerHudTutorialPanel>()) continue;
      std::ranges::copy(part->GetAllInChildren<Renderer>(Inactive::Include), std::back_inserter(courier));
    }
  }
  // Hits can come before the next OnLateUpdate, and they are tested against this outline.
  courierOutline = Courier();
}

Rect HealTextEffectPresenter::Courier() const {
  std::optional<Rect> outline;
  for (const Ref<Renderer>& part : courier) {
    if (!part || !part->ActiveAndEnabled()) continue;
    outline = outline ? Hull(*outline, part->Bounds()) : part->Bounds();
  }
  // With no visible part there is nothing to keep clear of, so the margin is left off too.
  if (!outline) return {Vec2(0), Vec2(0)};
  return {outline->min - kCourierMargin, outline->max + kCourierMargin};
}

void HealTextEffectPresenter::Listen() {
  // StopListening still needs the old `logic`, so it runs before the pointer is replaced. It also
  // keeps a second Listen in the same battle, as SetEnable(true) may cause, from subscribing
  // twice.
  StopListening();
  logic = GameInfo::logic.get();
  if (!logic) return;
  logic->OnPlayerHeal.Subscribe(this, [this](Info::PlayerInfo& player, float heal) {
    Show(heal, kHealColor, player.presenter->HealingTextEffectPosition());
  });
  FindCourier();
  damageNotifySystem = logic->TryGetSystem<IDamageNotifySystem>();
  // Heals still show without this system, as their subscription is already made.
  if (!damageNotifySystem) return;
  damageNotifySystem->Damaged.Subscribe(this, [this](const MessageData::AttackData& hit) { ShowDamage(hit); });
}

void HealTextEffectPresenter::StopListening() {
  if (logic) logic->OnPlayerHeal.Unsubscribe(this);
  if (damageNotifySystem) damageNotifySystem->Damaged.Unsubscribe(this);
}

void HealTextEffectPresenter::ShowDamage(const MessageData::AttackData& hit) {
  const float factor = hit.attackValue / hit.baseAttackValue;  // no band holds what a base of 0 gives
  // Bands are open below and closed above: an attack of 40 on a base of 20 gives 2 and stays in
  // the first band, while 50 gives 2.5 and falls in the second.
  const auto band =
      std::ranges::find_if(kFactorRangeColors, [&](const IntRangeColor& range) { return range.IsInRange(factor); });
  if (band == std::end(kFactorRangeColors) || std::ssize(shown) >= kMostDamageNumbers) return;
  const void* target = hit.receiver;
  if (std::ranges::any_of(shown, [&](const Shown& number) { return number.target == target; })) return;

  const int value = Math::RoundToInt(hit.attackValue);
  const Vec3 position = hit.receiver->Position();
  // The longest int, -2147483648, has 11 characters, so every length fits the 12 slots; the min
  // only guards the index.
  std::optional<Rect>& known = reachOfLength.at(std::min<size_t>(LengthOf(value), reachOfLength.size() - 1));
  // A length not seen before has no reach yet, so one number must be made to measure it. `rise` is
  // set by then as well, since a known reach means that an earlier number has stored it.
  if (known && !FindsRoom(*known, Vec2(position))) return;

  HealTextEffect& effect = *textEffectFactory.value().Create(value, band->color, position);
  const Rect reach = effect.Reach();
  // Stored before the FindsRoom call below, which sweeps the text along it.
  rise = effect.Rise();
  known = known ? Hull(*known, reach) : reach;
  if (!FindsRoom(reach, Vec2(position))) return effect.Dispose();
  // Entered before Play, so that End finds the entry whenever the callback comes.
  shown.push_back({target, &effect, reach});
  effect.Play([this, &effect] { End(effect); });
}

// Clear of every number in the air, and over its whole flight clear of the courier.
bool HealTextEffectPresenter::FindsRoom(const Rect& reach, Vec2 position) const {
  const Rect here = Moved(reach, position);
  // The start and the end of the flight are joined into one rectangle. Text reaching from -0.2 to
  // 0.2, placed at height 1 with a rise of 1.5, covers 0.8 to 2.7.
  if (Hull(here, Moved(here, rise)).Overlaps(courierOutline)) return false;
  return std::ranges::none_of(
      shown, [&](const Shown& number) { return here.Overlaps(Moved(number.reach, Vec2(number.effect->Position()))); });
}

// The entry is matched by address and erased before Dispose, so `shown` never keeps a pointer to a
// disposed effect.
void HealTextEffectPresenter::End(HealTextEffect& effect) {
  effect.Stop();
  std::erase_if(shown, [&](const Shown& number) { return number.effect == &effect; });
  effect.Dispose();
}

// These numbers never enter `shown`: they don't count towards the limit, block no damage number,
// and stay when the courier touches them.
void HealTextEffectPresenter::Show(float value, Color color, Vec3 position) {
  HealTextEffect& effect = *textEffectFactory.value().Create(Math::RoundToInt(value), color, position);
  effect.Play([&effect] { effect.Dispose(); });
}

}  // namespace Varrow
