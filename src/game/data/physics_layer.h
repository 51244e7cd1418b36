#pragma once

#include <string_view>

#include "engine/scene/layers.h"

// The numbers of the battle's layers in "Configs/Layers". Each call looks the name up.
namespace Varrow::PhysicsLayer {

inline int Default() { return Layers::Index("Default"); }
inline int Enemy() { return Layers::Index("Enemy"); }
inline int Player() { return Layers::Index("Player"); }
inline int NormalProjectile() { return Layers::Index("NormalProjectile"); }
inline int BouncingProjectile() { return Layers::Index("BouncingProjectile"); }
inline int CollectableItem() { return Layers::Index("CollectableItem"); }
inline int ScreenOutZone() { return Layers::Index("ScreenOutZone"); }

}  // namespace Varrow::PhysicsLayer

namespace Varrow::Tag {

inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view CircularFence = "CircularFence";

}  // namespace Varrow::Tag
