#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Quorvel::Localization {
class LocalText;
}

// The stats overlay of the battle dashboard: the local player's numbers, abilities, supplies and items, each frame.
class UiTest_PlayerStat final : public Component {
 public:
  void Describe(Fields& fields) override;

  bool IsActive() const { return GetNode()->ActiveSelf(); }
  void SetIsActive(bool active) { SetActive(active); }

  static std::string Report();  // empty without a battle player

 private:
  void OnUpdate() override;

  Ref<Quorvel::Localization::LocalText> contentText;
};
