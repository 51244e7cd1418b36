#pragma once

#include <optional>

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
class HealTextEffectPresenter final : public Component {
 public:
  // Switches the numbers of the running battle. The next battle begins with them on.
  static void SetEnable(bool enable);

  static inline Ref<HealTextEffectPresenter> instance;

 private:
  void OnCreate() override;
  void Listen();
  void StopListening();
  void ShowDamage(const MessageData::AttackData& hit);
  void Show(float value, Color color, Vec3 position);

  std::optional<HealTextEffect::Factory> textEffectFactory;
  Ref<IDamageNotifySystem> damageNotifySystem;
  Ref<GameLogic> logic;
};

}  // namespace Varrow
