/*
 * Applies one entry of an authored list to a graphic or renderer. Set does the checking for every
 * kind of set, and the derived classes supply the list size and the write itself.
 */
#include "game/ui/framework/colors/color_sets.h"

#include "engine/canvas/graphic.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace Quorvel::Widgets {

void LookSet::Expose(Methods& methods) {
  methods("Set", [this](int index) { Set(index); });
}

void LookSet::Set(int index) {
  // Apply relies on this line for both a usable target and an index within the list, and checks
  // neither itself. With three entries, 0 to 2 pass; -1 and 3 do nothing.
  if (IsReferenceAvailable() && index >= 0 && static_cast<size_t>(index) < Count()) Apply(index);
}

void UiColorSet::Describe(Fields& fields) {
  fields("target", target).Required();
  fields("list", list);
}

void UiColorSet::Apply(size_t index) { target->SetColor(list[index]); }

void RendererLookSet::Describe(Fields& fields) {
  fields("target", target).Required();
  fields("targetMaterialElement", targetMaterialElement).AtLeast(0);
}

void ColorSet::Describe(Fields& fields) {
  RendererLookSet::Describe(fields);
  fields("colors", colors);
}

void ColorSet::Apply(size_t index) { target->SetMaterialColor("_Color", colors[index]); }

void MaterialSet::Describe(Fields& fields) {
  RendererLookSet::Describe(fields);
  fields("materials", materials);
}

void MaterialSet::Apply(size_t index) { target->SetSharedMaterial(materials[index]); }

}  // namespace Quorvel::Widgets
