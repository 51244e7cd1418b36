#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/shows_ahead.h"
#include "game/framework/states/base.h"

class Animator;

namespace Quorvel {

// Slides, scales and fades one part of a screen in and out, over 1 s of unscaled time. It starts hidden, and touches
// pass through it while it is. The pose it is authored in is the shown one.
class UiShowHide final : public Base, public IShowsAhead {
 public:
  enum class AutoShow { Off, This, ThisAndChildren };

  // One way of coming or going.
  struct Config {
    void Describe(Fields& fields);

    float delay = 0;
    Curve curve = Curve::EaseInOut(0, 0, 1, 1);
    Vec3 direction{0};  // of the slide, in lengths of 600 layout units
    Vec3 scale{1};      // when hidden
    float alpha = 0;    // when hidden
  };

  // These reach the enabled parts on `parent` and below it. HideAll answers the longest of their answers.
  static void ShowAll(Ref<Node> parent, float extraDelay = 0);
  static float HideAll(Ref<Node> parent, float extraDelay = 0);
  static void SetVisible(Ref<Node> parent, bool visible, float extraDelay = 0);

  void Describe(Fields& fields) override;
  void Expose(Methods& methods) override;
  void Check(Problems& problems) const override;
  // The scale at which its part comes into view.
  void TellShows(ShowsAhead& shows) const override;

  void Show(float extraDelay = 0);
  // Answers the seconds after which the part may be destroyed; 0 when it was not showing.
  float Hide(float extraDelay = 0);
  bool IsShowing() const { return isShowing; }
  // Where the part stands on screen once it has come in, wherever its animation has it now.
  Rect ShownScreenRect() const;

  // The getter is the group's interactable flag, which showing and hiding leave alone.
  bool Visible() const override;
  void SetVisible(bool visible) override;

 private:
  struct State {
    void Describe(Fields& fields);

    float alpha = 1;
    Vec2 position;  // anchored
    Vec3 scale{1};
  };
  enum class Pending { Nothing, Show, Hide };

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  State Capture() const;
  State HiddenPose(const Config& config, float side) const;
  void BeginShowing();
  void BeginHiding();
  void PerformState();

  AutoShow autoShow = AutoShow::Off;
  int startConfigId = 0;  // a preset of UiShowHideConfig; 0 for none
  Config startConfig;
  int hideConfigId = 0;
  Config hideConfig;
  // Taken at creation. It is a field so that the clone of a hidden sample does not take its hidden pose for this one.
  std::optional<State> shownPose;

  float timer = 1;  // 1 when no animation runs
  float delayTime = 0;
  bool isShowing = false;
  Curve curve;
  State current;
  State destination;
  Pending pending = Pending::Nothing;
  bool animatesAtEnd = false;
  Ref<LayoutRect> rect;
  Ref<CanvasGroup> group;
  Ref<Animator> animator;
};

}  // namespace Quorvel
