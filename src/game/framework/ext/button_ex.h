#pragma once

#include <string_view>

#include "engine/core/ref.h"

class Button;

// Both take an absent button, and answer the one they were given.
namespace Quorvel::ButtonEx {

// Also fades it, through a group, to the alpha of its normal or its disabled colour.
Ref<Button> SetInteractable(Ref<Button> button, bool interactable);
// Goes to the first localised label on or below it; failing that, to the first plain one.
Ref<Button> SetText(Ref<Button> button, std::string_view text);

}  // namespace Quorvel::ButtonEx
