#pragma once

#include "engine/core/anchor.h"
#include "engine/core/ref.h"

namespace Quorvel::TextEx {

// Moves a left or right alignment to the side where reading starts, and leaves a centred one. For a `Text` or a
// `WorldText`.
template <class Label>
Ref<Label> FitAlignment(Ref<Label> label, bool rtl) {
  const int anchor = static_cast<int>(label->Alignment());
  const int column = anchor % 3;
  if (column != 1) label->SetAlignment(static_cast<Anchor>(anchor - column + (rtl ? 2 : 0)));
  return label;
}

}  // namespace Quorvel::TextEx
