#pragma once

#include "engine/canvas/button.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"

namespace Bot {

// The button to tap in the battle's popup on top, or none: a revive, a resume or the like first, then among the cards
// of a supply choice weapons before passives and what it has before what is new, and otherwise by chance. None once the
// battle is over.
Ref<Button> ChooseAnswer(RandomGenerator& random);

}  // namespace Bot
