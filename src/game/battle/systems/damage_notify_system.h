#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/core/event.h"
#include "game/battle/entities/entity.h"

namespace Varrow {

// Tells the player's attackers, and whoever listens, of each hit that one of them has landed.
class IDamageNotifySystem : public Tracked {
 public:
  using Callback = std::function<void(MessageData::AttackData&)>;

  virtual void Register(const IAttacker* attacker, Callback callback) = 0;  // the first registration stays
  virtual void UnRegister(const IAttacker* attacker) = 0;

  Event<MessageData::AttackData&> Damaged;
};

class DamageNotifySystem final : public IDamageNotifySystem {
 public:
  void Register(const IAttacker* attacker, Callback callback) override;
  void UnRegister(const IAttacker* attacker) override;
  void ClearListeners() { listeners.clear(); }
  size_t ListenerCount() const { return listeners.size(); }

  // Nothing for an attacker that is not registered. Handlers may register and unregister, themselves too.
  void Notify(MessageData::AttackData& hit);

 private:
  std::unordered_map<uint64_t, std::shared_ptr<const Callback>> listeners;  // by AttackerId
};

}  // namespace Varrow
