/*
 * Looks up the attacker behind a hit and, if it is registered, tells the general listeners first
 * and then its own callback.
 */
#include "game/battle/systems/damage_notify_system.h"

namespace Varrow {

void DamageNotifySystem::Register(const IAttacker* attacker, Callback callback) {
  if (!attacker || listeners.contains(attacker->AttackerId())) return;
  listeners.emplace(attacker->AttackerId(), std::make_shared<const Callback>(std::move(callback)));
}

void DamageNotifySystem::UnRegister(const IAttacker* attacker) {
  if (attacker) listeners.erase(attacker->AttackerId());
}

void DamageNotifySystem::Notify(MessageData::AttackData& hit) {
  const auto found = hit.attacker ? listeners.find(hit.attacker->AttackerId()) : listeners.end();
  if (found == listeners.end()) return;
  // This copy keeps the callback alive even if a handler unregisters the attacker during the
  // calls.
  const std::shared_ptr<const Callback> callback = found->second;
  Damaged.RaiseGuarded(hit);
  if (*callback) Guarded([&] { (*callback)(hit); });
}

}  // namespace Varrow
