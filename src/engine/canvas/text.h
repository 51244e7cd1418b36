#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/graphic.h"
#include "engine/text/text_layout.h"

// A label in its object's rectangle. docs/text.md lists what it takes.
class Text final : public Graphic, public IPreferredSize {
 public:
  void Describe(Fields& fields) override;
  void Expose(Methods& methods) override;

  const std::string& GetText() const { return layout.Content(); }
  void SetText(std::string_view text) { layout.SetContent(text); }
  std::string PlainText() const;  // as a player reads it, without colour tags

  // Changes show at once.
  TextStyle& Style() { return layout.style; }
  const TextStyle& Style() const { return layout.style; }
  Anchor Alignment() const { return layout.style.align; }
  void SetAlignment(Anchor align) { layout.style.align = align; }

  // At the full font size, and current when read.
  float PreferredWidth() const;   // without wrapping
  float PreferredHeight() const;  // wrapped to the rectangle's width
  float PreferredSize(Axis axis) override { return axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight(); }

  // Where the lines lie in the object's local space.
  Rect TextBounds() const;
  // It leaves its rectangle or cuts a word in two, even at its smallest size.
  bool Overflows() const;

  void Draw(const Brush& brush) override;

 private:
  TextLayout layout;
  float drawnScale = 0;  // screen pixels for each unit
};
