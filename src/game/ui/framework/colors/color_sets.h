#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

class Graphic;
class Material;
class Renderer;

namespace Quorvel::Widgets {

// Switches a look among an authored list. Templates bind "Set"; an index outside the list changes nothing.
class LookSet : public Component {
 public:
  void Expose(Methods& methods) override;

  void Set(int index);
  virtual bool IsReferenceAvailable() const = 0;

 private:
  virtual size_t Count() const = 0;
  virtual void Apply(size_t index) = 0;
};

class UiColorSet final : public LookSet {
 public:
  void Describe(Fields& fields) override;
  bool IsReferenceAvailable() const override { return static_cast<bool>(target); }

 private:
  size_t Count() const override { return list.size(); }
  void Apply(size_t index) override;

  Ref<Graphic> target;
  std::vector<Color> list;
};

class RendererLookSet : public LookSet {
 public:
  void Describe(Fields& fields) override;
  bool IsReferenceAvailable() const override { return target && targetMaterialElement == 0; }

 protected:
  Ref<Renderer> target;

 private:
  int targetMaterialElement = 0;  // a renderer has one material
};

// Colours the renderer's own copy of its material.
class ColorSet final : public RendererLookSet {
 public:
  void Describe(Fields& fields) override;

 private:
  size_t Count() const override { return colors.size(); }
  void Apply(size_t index) override;

  std::vector<Color> colors;
};

class MaterialSet final : public RendererLookSet {
 public:
  void Describe(Fields& fields) override;

 private:
  size_t Count() const override { return materials.size(); }
  void Apply(size_t index) override;

  std::vector<Shared<Material>> materials;
};

}  // namespace Quorvel::Widgets
