#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/battle/entities/message_data.h"
#include "game/battle/numbers/heal_text_effect.h"

class Renderer;

namespace Varrow {

class GameLogic;
class IDamageNotifySystem;

struct IntRangeColor {
  bool IsInRange(float value) const { return min < value && value <= max; }

  float min = 0;
  float max = 0;
  Color color;
};

// Shows the hits and heals of whichever battle is running as numbers. It stays in the scene, outside the arena.
// A crowd takes hundreds of hits a second, so a target shows one number at a time and only so many are in the air at
// once; a hit that finds no room shows nothing. Every number shown is a hit's own, and heals always show.
// Room is what a number's text covers over its whole flight: the numbers in the air all rise alike, so one that starts
// clear of the others stays clear of them. None starts on the courier or on its bars, and one that the courier walks
// into goes at once, so that the courier is never hidden.
class HealTextEffectPresenter final : public Component {
 public:
  static constexpr int kMostDamageNumbers = 24;

  // Switches the numbers of the running battle. The next battle begins with them on.
  static void SetEnable(bool enable);

  static inline Ref<HealTextEffectPresenter> instance;

 private:
  void OnCreate() override;
  void Listen();
  void StopListening();
  void OnLateUpdate() override;
  void ShowDamage(const MessageData::AttackData& hit);
  void Show(float value, Color color, Vec3 position);
  bool FindsRoom(const Rect& reach, Vec2 position) const;
  void End(HealTextEffect& effect);
  void FindCourier();
  Rect Courier() const;

  // The damage numbers in the air, each with the target it rose from and its reach about where it is. The targets are
  // only compared.
  struct Shown {
    const void* target;
    HealTextEffect* effect;
    Rect reach;
  };
  std::vector<Shown> shown;
  // The reach of the widest number of each length made so far, so that most hits are turned away before
  // a number is made for them.
  std::array<std::optional<Rect>, 12> reachOfLength;
  std::vector<Ref<Renderer>> courier;     // its body and its bars
  Rect courierOutline{Vec2(0), Vec2(0)};  // where they were drawn in the last frame
  Vec2 rise{0};                           // of every number over its flight

  std::optional<HealTextEffect::Factory> textEffectFactory;
  Ref<IDamageNotifySystem> damageNotifySystem;
  Ref<GameLogic> logic;
};

}  // namespace Varrow
