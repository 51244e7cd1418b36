#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/input.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/text.h"

// One line that the player types. A press on it gives it the keyboard; Enter or a press elsewhere takes it away.
class InputField final : public UiComponent, public IPressHandler {
 public:
  void Describe(Fields& fields) override;

  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);  // raises onValueChanged when it differs
  Ref<Text> TextComponent() const { return label; }

  static Ref<InputField> Focused();  // the one that has the keyboard
  bool IsFocused() const { return Focused().Get() == this; }
  void Focus();
  void Blur();

  void OnPointerDown(const PointerEvent& event) override;

  BindableEvent<std::string> onValueChanged;
  BindableEvent<std::string> onSubmit;  // on Enter only

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  void Insert(std::string_view typed);
  void OnKey(Input::Key key);
  void Change(std::u32string_view characters, size_t newCursor);
  float WidthOf(std::u32string_view characters, size_t begin, size_t end) const;
  void Show();

  std::string text;
  int characterLimit = 0;  // 0 for none
  bool digitsOnly = false;
  Ref<Text> label;
  Ref<Graphic> placeholder;  // shown while the field is empty
  Ref<Graphic> caret;

  size_t cursor = 0;       // both count characters
  size_t firstShown = 0;   // a long text scrolls to keep the cursor in view
  float cursorOffset = 0;  // from the left end of the label's text
  double blinkStart = 0;
};
