/*
 * Ties renderers to the render list and works out the paint they draw with. The sight slot is held
 * for the renderer's whole life, the place in the list only while it is enabled. A renderer's own
 * paint, once it has one, goes before its material's.
 */
#include "engine/render/renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/render_list.h"

namespace {

// Renderers and groups share one count, because the list compares their serials with each other
// when it sorts.
uint32_t NextSerial() {
  static uint32_t last = 0;
  return ++last;
}

}  // namespace

void SortGroup::Describe(Fields& fields) { fields("order", order); }

void SortGroup::OnCreate() {
  serial = NextSerial();
  RenderList::Regroup(*GetNode());
}

void Renderer::Describe(Fields& fields) {
  fields("order", order);
  fields("color", color);
  fields("additive", additive);
  fields("material", material);
}

void Renderer::SetSortOrder(int value) {
  if (std::exchange(order, value) != value) RenderList::Reordered();
}

void Renderer::SetSharedMaterial(Shared<Material> value) {
  material = std::move(value);
  // Otherwise the old copy would go on hiding the new material.
  ownMaterial.reset();
}

Paint Renderer::MaterialPaint() const {
  if (ownMaterial) return *ownMaterial;
  return material ? material->CurrentPaint() : Paint();
}

Color Renderer::MaterialColor(std::string_view name) const {
  Paint paint = MaterialPaint();
  return Material::ColorOf(paint, name);
}

void Renderer::SetMaterialColor(std::string_view name, Color value) {
  // The first change takes a copy, so others with the same material keep their colours.
  if (!ownMaterial) ownMaterial = MaterialPaint();
  Material::ColorOf(*ownMaterial, name) = value;
}

Paint Renderer::CurrentPaint() const {
  const Paint paint = MaterialPaint();
  return {paint.color * color, paint.ambient, paint.additive || additive};
}

void Renderer::BoundsChanged() { RenderList::Invalidate(*this); }

Renderer::Renderer() : sightSlot(RenderList::TakeSight()) {}

Renderer::~Renderer() { RenderList::GiveBackSight(sightSlot); }

bool Renderer::OutOfSight(int sightSlot) { return RenderList::OutOfSight(sightSlot); }

void Renderer::OnCreate() { serial = NextSerial(); }

void Renderer::OnEnable() { RenderList::Add(*this); }
void Renderer::OnDisable() { RenderList::Remove(*this); }
