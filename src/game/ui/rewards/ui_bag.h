#pragma once

#include "engine/scene/component.h"
#include "game/ui/clear_spot.h"

class LayoutRect;

namespace Quorvel {
class UiShowHide;
}

// Slides in over any screen to catch the keys, tokens and design cards that were just granted, and out again, where it
// hides no control, no line to read and no reward on show. A popup that opens while it shows has the stage: the bag
// leaves at once rather than cover it.
class UiBag final : public Component {
 public:
  // The one in the scene, or else a bare one that shows nothing.
  static Ref<UiBag> Instance();

  static void Show();
  bool IsShowing() const;
  static void AddDesignCard(int amount);
  static void AddReviveToken(int amount);
  static void AddSivlerKey(int amount);
  static void AddGoldKey(int amount);

  void Describe(Fields& fields) override;

 private:
  template <class Counter>
  static void ShowAndFly(int amount);

  void OnCreate() override;
  void OnUpdate() override;
  void Leave();

  Ref<LayoutRect> spot;  // holds the drawer, and moves it clear of what is under it
  Ref<Node> sourcePosition;
  Ref<Quorvel::UiShowHide> showHide;
  Varrow::ClearSpot clearSpot;
  float showingDuration = 2;  // unscaled seconds after the last grant

  float showingTimer = 0;
  int popupOpenedFrame = -1;
};
