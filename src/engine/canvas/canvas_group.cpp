/*
 * Holds a group's settings and works out what all enabled groups from an object up to its root
 * come to. Alphas multiply and flags must all agree, so a group can only take away from what those
 * above it leave. With no group the result is 1 and true.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/assets/fields.h"

namespace {

// Visits the start object's own group first, then those above; a disabled group counts as absent.
template <class Visit>
void ForGroupsAbove(const Node& start, const Visit& visit) {
  for (const Node* node = &start; node; node = node->Parent().Get()) {
    if (const Ref<CanvasGroup> group = node->Get<CanvasGroup>(); group && group->Enabled()) visit(*group);
  }
}

}  // namespace

void CanvasGroup::Describe(Fields& fields) {
  fields("alpha", alpha).Between(0, 1);
  fields("catchesPointer", catchesPointer);
  fields("interactable", interactable);
}

void CanvasGroup::Expose(Methods& methods) {
  methods("SetAlpha", [this](float value) { SetAlpha(value); });
  methods("SetCatchesPointer", [this](bool value) { SetCatchesPointer(value); });
  methods("SetInteractable", [this](bool value) { SetInteractable(value); });
}

float CanvasGroup::AlphaOf(const Node& node) {
  float product = 1;
  // An alpha of 0.5 inside another of 0.5 gives 0.25.
  ForGroupsAbove(node, [&](const CanvasGroup& group) { product *= group.alpha; });
  return product;
}

bool CanvasGroup::AllowsPointer(const Node& node) {
  bool allowed = true;
  ForGroupsAbove(node, [&](const CanvasGroup& group) { allowed &= group.catchesPointer; });
  return allowed;
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
  bool allowed = true;
  ForGroupsAbove(node, [&](const CanvasGroup& group) { allowed &= group.interactable; });
  return allowed;
}
