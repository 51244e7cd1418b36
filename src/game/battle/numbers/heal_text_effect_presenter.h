#pragma once

#include <optional>
#include <vector>

#include "game/battle/entities/message_data.h"
#include "game/battle/numbers/heal_text_effect.h"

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
  void ShowDamage(const MessageData::AttackData& hit);
  void Show(float value, Color color, Vec3 position);

  // The damage numbers in the air, each with the target it rose from. The targets are only compared.
  struct Shown {
    const void* target;
    const HealTextEffect* effect;
  };
  std::vector<Shown> shown;

  std::optional<HealTextEffect::Factory> textEffectFactory;
  Ref<IDamageNotifySystem> damageNotifySystem;
  Ref<GameLogic> logic;
};

}  // namespace Varrow
