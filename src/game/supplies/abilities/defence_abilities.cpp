/*
 * Reacts to hits on the player from OnDamageReceived, where lowering hit.attackValue softens the
 * blow. Two of the abilities choose by the health ratio at that moment, and the third by the time
 * since an earlier hit.
 */
#include "game/supplies/abilities/defence_abilities.h"

#include "engine/assets/fields.h"
#include "game/battle/entities/message_data.h"
#include "game/battle/player/player_logic.h"

namespace Varrow {

void InvisibleByHp::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("hpThreshold", hpThreshold).AtLeast(0);
  fields("invisibleTime", invisibleTime).Positive();
}

void InvisibleByHp::OnDamageReceived(MessageData::AttackData& /*hit*/) {
  const float health = HealthRatio();
  // The flag keeps further hits at low health from starting the invisibility over and over.
  if (!enable && health <= hpThreshold) {
    enable = true;
    Logic().Invisible(invisibleTime);
  }
  if (health >= hpThreshold) enable = false;
}

void DmgBoosterByHp::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("hpThreshold", hpThreshold).AtLeast(0);
  fields("damageDecreasePercentage", damageDecreasePercentage).Between(0, 1);
}

void DmgBoosterByHp::OnDamageReceived(MessageData::AttackData& hit) {
  // With the defaults, a hit of 50 taken at half health or less drops to 40.
  if (HealthRatio() <= hpThreshold) hit.attackValue -= hit.attackValue * damageDecreasePercentage;
}

void ReceivedDmgReduction_Timed::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("damageDecreasePercentage", damageDecreasePercentage).Between(0, 1);
  fields("durationEffect", durationEffect).Positive();
}

// With the defaults, a hit at 0 s lands in full and opens the window, and one of 100 at 1 s drops
// to 80. Softened hits do not restart the timer, so a hit at 4 s lands in full again and opens a
// new window.
void ReceivedDmgReduction_Timed::OnDamageReceived(MessageData::AttackData& hit) {
  if (active) {
    hit.attackValue -= hit.attackValue * damageDecreasePercentage;
  } else {
    active = true;
    timer = 0;
  }
}

void ReceivedDmgReduction_Timed::Tick(float deltaTime) {
  if (!active) return;
  timer += deltaTime;
  if (timer >= durationEffect) active = false;
}

}  // namespace Varrow
