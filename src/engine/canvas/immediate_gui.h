#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class LayoutRect;
class ScrollView;
class Text;

// Plain controls for test screens, listed anew in every frame and stacked from the top of a scroll view. Lengths are
// screen pixels. Behind each control stands an ordinary UI object, which is kept from frame to frame.
class Gui {
 public:
  struct Style {
    float fontSize = 20;
    float margin = 8;    // above and below a control; neighbours share theirs
    float padding = 12;  // above and below a button's caption
    float scrollBarWidth = 16;
  };

  // `area` counts from the screen's bottom left. `scroll.y` is the way down from the top: it takes what the player has
  // scrolled, and a change by the caller moves the view.
  void BeginScrollView(const Rect& area, Vec2& scroll);
  void EndScrollView();

  // These throw outside a scroll view.
  void Label(std::string_view text);
  bool Button(std::string_view caption);  // true once for each click

  Style style;

 private:
  friend class ImmediateGui;

  struct Control {
    Ref<LayoutRect> rect;
    Ref<Text> text;
    bool clicked = false;
  };
  struct Controls {
    std::vector<Control> list;
    size_t used = 0;
  };
  // Lengths in here are layout units.
  struct View {
    Ref<ScrollView> scroll;
    Ref<LayoutRect> bar;
    Controls labels;
    Controls buttons;
    float height = 0;
    float reportedScroll = 0;  // but this one is in pixels
  };

  void BeginPass();
  void EndPass();
  View& OpenView();
  View MakeView();
  Control MakeButton();
  void Stack(const Control& control, std::string_view text, float padding);

  Ref<Node> root;
  std::vector<View> views;
  size_t usedViews = 0;
  bool inView = false;
};

// Base of a component that shows such controls, over every other canvas, while it is enabled.
class ImmediateGui : public Component {
 protected:
  // Once a frame, drawn or not.
  virtual void OnGui(Gui& gui) = 0;

  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroyed() override;

 private:
  Gui gui;
};
