#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/render/paint.h"

class Sprite;

// A look that renderers share. Its colours are "_Color", which multiplies, and "_Ambient", which adds.
class Material final : public Asset {
 public:
  // The colour of that name. Throws for any other name.
  static Color& ColorOf(Paint& paint, std::string_view name);

  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;
  void OnLoaded() override { ResolveShader(); }

  Color GetColor(std::string_view name) { return ColorOf(paint, name); }
  void SetColor(std::string_view name, Color value) { ColorOf(paint, name) = value; }
  // Looks `shader` up and blends that way from now on. An unknown name changes nothing.
  void ResolveShader();
  Paint CurrentPaint() const;

  std::string shader = "Normal";  // or "Additive"
  Shared<Sprite> texture;         // for meshes

 private:
  Paint paint;
};
