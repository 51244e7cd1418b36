#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/shared.h"

class Node;
class Problems;
class Sprite;

namespace Quorvel::Widgets {
class AutoMotion;
}

namespace Varrow {
class SupplyDefinition;
}

// How a supply appears at one of its levels.
namespace Varrow::SupplyLook {

const Shared<Sprite>& Icon(const SupplyDefinition& supply, int level);
const std::string& Name(const SupplyDefinition& supply, int level);

// A row of stars has five slots, each with its lit mark as its first child, and then the mark of an evolved supply.
void ShowStars(Ref<Node> row, int level);
void CheckStars(Ref<Node> row, Problems problems);

// The pulse that pairs a supply with the one it lets evolve.
void SetPulsing(Quorvel::Widgets::AutoMotion& pulse, bool play);

}  // namespace Varrow::SupplyLook
