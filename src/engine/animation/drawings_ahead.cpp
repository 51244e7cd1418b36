/*
 * Gathers sprites with their sizes in the world and draws each at a series of scales inside
 * Graphics::Prepare. First the templates named in component fields are followed, and the roots of
 * their trees collected. Then Add walks each tree for what its renderers, clips, ribbons and
 * particle effects show, and PrepareAll draws the result for each given number of pixels per unit.
 */
#include "engine/animation/drawings_ahead.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace {

// The ladder's rungs are half an octave apart; a step a little finer reaches every one.
constexpr float kRungApart = 1.35f;
constexpr float kSmallestSide = 8;  // pixels: the ladder's lowest rung
constexpr int kCurveSamples = 16;

// Sizes in world units, along its two axes.
using Drawings = std::multimap<const Sprite*, Vec2>;

Vec2 Scale(const Node& node) {
  // A mirrored object has a negative scale, which would give a negative size and be skipped when
  // drawing.
  const Vec3 scale = glm::abs(node.WorldScale());
  return {scale.x, scale.y};
}

// What the clips of the drivers below `root` show on each sprite renderer.
void AddClipSprites(const Node& root, Drawings& drawings) {
  // Paths start at the driver's own object, as they do when the clip is played.
  const auto add = [&](const Node& driver, const AnimationClip& clip) {
    for (const auto& [path, track] : clip.Tracks()) {
      if (track.sprites.empty()) continue;
      const Ref<Node> target = driver.Find(path);
      const Ref<SpriteRenderer> renderer = target ? target->Get<SpriteRenderer>() : nullptr;
      if (!renderer) continue;
      for (const Shared<Sprite>& sprite : track.sprites) {
        // The size that the renderer would have with this sprite, since the sprites of one track
        // may differ in size.
        if (sprite) drawings.emplace(sprite.get(), renderer->SizeWith(*sprite) * Scale(*target));
      }
    }
  };
  for (const Ref<Animator>& animator : root.GetAllInChildren<Animator>(Inactive::Include)) {
    const Shared<AnimationMachine>& machine = animator->Machine();
    if (!machine) continue;
    for (const auto& [name, state] : machine->states) {
      if (state.clip) add(*animator->GetNode(), *state.clip);
    }
  }
  for (const Ref<ClipPlayer>& player : root.GetAllInChildren<ClipPlayer>(Inactive::Include)) {
    for (const Shared<AnimationClip>& clip : player->AllClips()) add(*player->GetNode(), *clip);
  }
}

// Takes the larger bound and, unless the mode is constant, the values at 17 evenly spaced times,
// both ends included. Over 2 seconds they are 0.125 apart, so a narrower peak between two of them
// can be missed.
float LargestOf(const MinMax& value, float duration) {
  float largest = std::max(value.min, value.max);
  for (int i = 0; i <= kCurveSamples && value.mode != MinMaxMode::Constant; ++i) {
    largest = std::max(largest, value.Evaluate(duration * static_cast<float>(i) / kCurveSamples));
  }
  return largest;
}

void Add(const Node& root, Drawings& drawings) {
  for (const Ref<SpriteRenderer>& renderer : root.GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
    if (const Shared<Sprite>& sprite = renderer->GetSprite()) {
      drawings.emplace(sprite.get(), renderer->Size() * Scale(*renderer->GetNode()));
    }
  }
  AddClipSprites(root, drawings);
  // A line or a trail draws its drawing as high as the band is wide, wherever it narrows.
  for (const Ref<RibbonRenderer>& ribbon : root.GetAllInChildren<RibbonRenderer>(Inactive::Include)) {
    if (const Shared<Sprite>& sprite = ribbon->GetSprite()) {
      // Keeps the sprite's proportions: one of 64 by 32 on a band 0.5 wide counts as 1 by 0.5.
      drawings.emplace(sprite.get(), Vec2(sprite->Size().x / sprite->Size().y, 1) * ribbon->Width());
    }
  }
  for (const Ref<ParticleEffect>& effect : root.GetAllInChildren<ParticleEffect>(Inactive::Include)) {
    // An effect on a shrunken object counts as unscaled: a size of 0.4 stays 0.4 at a scale of
    // 0.5, and becomes 0.8 at a scale of 2.
    const float height = LargestOf(effect->size, effect->Duration()) * std::max(Scale(*effect->GetNode()).y, 1.0f);
    for (const Shared<Sprite>& sprite : effect->Drawings()) {
      if (sprite) drawings.emplace(sprite.get(), Vec2(sprite->Size().x / sprite->Size().y, 1) * height);
    }
  }
}

// It and AddNamedBy call each other, so it has to be declared before both.
void AddNamedTemplates(const Node& root, std::set<const TemplateAsset*>& seen, std::vector<const Node*>& roots);

// The templates that a component or an asset names in its fields: what it makes in the world, and what they name.
template <class Described>
void AddNamedBy(Described& described, std::set<const TemplateAsset*>& seen, std::vector<const Node*>& roots) {
  // Describing the object lists its fields with their types and addresses, so no component needs
  // code of its own for this.
  Fields fields;
  described.Describe(fields);
  for (const Field& field : fields.List()) {
    const TemplateAsset* named = field.type->templateOf ? field.type->templateOf(field.address) : nullptr;
    // Marked before going deeper, which ends the recursion when two templates name each other and
    // keeps a template that is named twice from being added twice.
    if (named && seen.insert(named).second) {
      roots.push_back(&named->Root());
      AddNamedTemplates(named->Root(), seen, roots);
    }
  }
}

void AddNamedTemplates(const Node& root, std::set<const TemplateAsset*>& seen, std::vector<const Node*>& roots) {
  for (const Ref<Component>& component : root.GetAllInChildren<Component>(Inactive::Include)) {
    AddNamedBy(*component, seen, roots);
  }
}

void PrepareAll(const std::vector<const Node*>& roots, const std::vector<float>& pixelsPerUnit) {
  Drawings drawings;
  for (const Node* each : roots) Add(*each, drawings);
  const Vec2 middle = Display::Size() / 2.0f;
  Graphics::Prepare([&](Painter& painter) {
    const bool snapping = painter.SetSnapping(false);  // as a camera draws
    for (const float scale : pixelsPerUnit) {
      for (const auto& [sprite, size] : drawings) {
        const Rect rect{{0, 0}, size};
        const float side = std::max(size.x, size.y) * scale;
        // Written as a negation so that a side that is not a number is skipped too.
        if (!(side > 0)) continue;
        // Starts one step above the size at rest and ends one step below the lowest rung, so that
        // this rung is reached too. A side of 40 pixels is drawn at about 54, 40, 29.6, 21.9,
        // 16.3, 12, 8.9 and 6.6; the next, 4.9, is under the limit of 5.9.
        for (float factor = kRungApart; factor * side >= kSmallestSide / kRungApart; factor /= kRungApart) {
          painter.DrawSprite(*sprite, rect, Affine::Scaling(Vec2(scale * factor), middle));
        }
      }
    }
    // The painter goes back to the setting it had before.
    painter.SetSnapping(snapping);
  });
}

}  // namespace

void DrawingsAhead::Prepare(const Node& root, const std::vector<float>& pixelsPerUnit) {
  std::set<const TemplateAsset*> seen;
  std::vector<const Node*> roots{&root};
  AddNamedTemplates(root, seen, roots);
  PrepareAll(roots, pixelsPerUnit);
}

// The asset has no tree of its own, so the list of roots starts empty and holds only templates.
void DrawingsAhead::PrepareNamedBy(Asset& asset, const std::vector<float>& pixelsPerUnit) {
  std::set<const TemplateAsset*> seen;
  std::vector<const Node*> roots;
  AddNamedBy(asset, seen, roots);
  PrepareAll(roots, pixelsPerUnit);
}
