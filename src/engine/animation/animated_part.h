#pragma once

#include <array>
#include <bitset>

#include "engine/assets/problems.h"
#include "engine/core/color.h"
#include "engine/core/shared.h"
#include "engine/scene/node.h"

struct AnimationTrack;
class CanvasGroup;
class Graphic;
class Image;
class LayoutRect;
class Renderer;
class Sprite;
class SpriteRenderer;

// One object that a player's clips reach. It remembers how the object rested, and gives back whatever a former clip
// changed and the present one leaves alone.
class AnimatedPart {
 public:
  explicit AnimatedPart(Node& object);

  bool Is(const Node& object) const { return node == &object; }
  // Reports what the track asks for and the object lacks.
  void Check(const AnimationTrack& wanted, Problems problems) const;

  // The track that poses it from now on, or none. A fade starts from the pose it has now.
  void Follow(const AnimationTrack* next);
  // `weight` runs from 0, the pose at the last Follow, to 1, the track's own. Switching the object runs its hooks,
  // which is the last thing this does.
  void Show(float time, float clipLength, float weight);
  // Whether Show would leave it as it is, whatever the time.
  bool Holds() const;

 private:
  enum Channel { kX, kY, kAngle, kScaleX, kScaleY, kRed, kGreen, kBlue, kAlpha, kFill, kActive, kSprite, kCount };
  using Channels = std::bitset<kCount>;
  using Pose = std::array<float, kSprite>;
  static constexpr Channels kPlacement{1 << kX | 1 << kY | 1 << kAngle | 1 << kScaleX | 1 << kScaleY};

  Channels Sample(float time, Pose& pose) const;
  Vec2 Place() const;
  Color Tint() const;
  void WritePlacement(Channels channels) const;
  void WriteLook(Channels channels) const;
  void WriteSprite(const Shared<Sprite>& sprite) const;

  Ref<Node> node;
  Ref<LayoutRect> rect;
  Ref<CanvasGroup> group;
  Ref<Graphic> graphic;
  Ref<Image> image;
  Ref<Renderer> renderer;
  Ref<SpriteRenderer> spriteRenderer;
  int sight;  // the renderer's, for as long as it lives

  const AnimationTrack* track = nullptr;
  Pose rest{};
  Pose from{};
  Pose shown{};
  Quat restRotation;
  Shared<Sprite> restSprite;
  Channels changed;        // those that are not known to be at rest
  bool onlyPlaces = true;  // the track moves, turns or scales, and does nothing else
};
