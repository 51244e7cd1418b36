/*
 * Maps names to the parts of a Paint, for loading and for access by name. Setting `shader` alone
 * does not alter the blending: ResolveShader carries it over to the paint, as OnLoaded has it do.
 */
#include "engine/render/material.h"

#include <stdexcept>

#include "engine/assets/fields.h"
#include "engine/assets/problems.h"
#include "engine/render/sprite.h"

namespace {

enum class Shader { Normal, Additive };

}  // namespace

// The reference points into the paint that was passed in, so writing through it changes that
// paint.
Color& Material::ColorOf(Paint& paint, std::string_view name) {
  if (name == "_Color") return paint.color;
  if (name == "_Ambient") return paint.ambient;
  throw std::invalid_argument(fmt::format("Materials have no colour \"{}\"", name));
}

void Material::Describe(Fields& fields) {
  fields("shader", shader);
  fields("texture", texture);
  fields("_Color", paint.color);
  fields("_Ambient", paint.ambient);
}

void Material::Check(Problems& problems) const {
  problems.At("shader").Require(ParseEnum<Shader>(shader).has_value(), "there is no shader \"{}\"", shader);
}

void Material::ResolveShader() {
  if (const auto found = ParseEnum<Shader>(shader)) paint.additive = found == Shader::Additive;
}

Paint Material::CurrentPaint() const { return paint; }
