/*
 * Edits one line of UTF-8 text as UTF-32, so that positions count characters, and shows the
 * stretch of it that fits the label. Typed text, keys and SetText end in Change, which stores the
 * text, restarts the blink, refreshes the label through Show and raises the event last. One
 * reference shared by all fields says who has the keyboard. The caret and presses are placed with
 * the same width measure that picks the visible stretch.
 */
#include "engine/canvas/input_field.h"

#include "engine/core/utf8.h"
#include "engine/scene/scene.h"

namespace {

constexpr double kBlinkPeriod = 1;  // seconds

// As there is one owner, focusing a field takes the keyboard from another without any call on that
// one.
Ref<InputField>& KeyboardOwner() {
  static Ref<InputField> field;
  return field;
}

}  // namespace

void InputField::Describe(Fields& fields) {
  fields("text", text);
  fields("characterLimit", characterLimit).AtLeast(0);
  fields("digitsOnly", digitsOnly);
  fields("label", label).Required();
  fields("placeholder", placeholder);
  fields("caret", caret);
  fields("onValueChanged", onValueChanged);
  fields("onSubmit", onSubmit);
}

// The character limit and the digits rule are applied in Insert, not here. The cursor goes to the
// end.
void InputField::SetText(std::string_view value) {
  const std::u32string characters = Utf8::Decode(value);
  Change(characters, characters.size());
}

Ref<InputField> InputField::Focused() { return KeyboardOwner(); }

void InputField::Focus() {
  if (!ActiveAndEnabled()) return;
  KeyboardOwner() = this;
  blinkStart = Time::UnscaledNow();
}

void InputField::Blur() {
  // Every field with a label calls Blur on each press, so without this test one field would clear
  // another's focus.
  if (IsFocused()) KeyboardOwner() = nullptr;
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Focus();
  const float pressed = label->GetRect().ScreenToLocal(event.position).x - label->TextBounds().min.x;
  const std::u32string characters = Utf8::Decode(text);
  const auto middleOf = [&](size_t index) {
    return (WidthOf(characters, firstShown, index) + WidthOf(characters, firstShown, index + 1)) / 2;
  };
  // The cursor stops before the first character whose middle is not left of the press. With
  // characters 10 wide, a press at 14 passes the middle at 5 and stops at 15, so it lands after
  // the first character.
  for (cursor = firstShown; cursor < characters.size() && middleOf(cursor) < pressed;) ++cursor;
  Show();
}

void InputField::OnCreate() {
  cursor = Utf8::Length(text);
  if (!label) return;
  // Show counts on a single line in which each character appears as typed; wrapping would break
  // the first and colour tags the second.
  label->Style().wrap = label->Style().colorTags = false;
  label->Style().minSize = 0;
  label->GetRect().onResized.Subscribe(this, [this] { Show(); });
  // This comes before any widget hears of the press, so a press on this field takes the keyboard
  // away and OnPointerDown then gives it back.
  Input::OnPressed().Subscribe(this, [this](Vec2) { Blur(); });
  Input::OnTyped().Subscribe(this, [this](std::string_view typed) {
    if (IsFocused()) Insert(typed);
  });
  Input::OnKey().Subscribe(this, [this](Input::Key key) {
    if (IsFocused()) OnKey(key);
  });
}

void InputField::OnEnable() { Show(); }

void InputField::OnDisable() { Blur(); }

void InputField::OnLateUpdate() {
  if (!caret || !label) return;
  // Visible in the first half of each period: at 0.3 seconds after the last change, not at 0.7,
  // again at 1.2. Each change restarts the count, so the caret stays visible during steady typing.
  caret->SetEnabled(IsFocused() && std::fmod(Time::UnscaledNow() - blinkStart, kBlinkPeriod) < kBlinkPeriod / 2);
  if (!IsFocused()) return;
  const Vec2 place(label->TextBounds().min.x + cursorOffset, label->GetRect().LocalRect().Center().y);
  caret->SetPosition(label->GetNode()->ToWorld(Vec3(place, 0)));
}

void InputField::Insert(std::string_view typed) {
  std::u32string characters = Utf8::Decode(text);
  size_t newCursor = cursor;
  for (const char32_t character : Utf8::Decode(typed)) {
    // Without digitsOnly, the space and everything above it pass, which keeps out tabs and line
    // breaks.
    const bool allowed = digitsOnly ? character >= '0' && character <= '9' : character >= ' ';
    // Checked for each character, so with a limit of 3 and two present, typing "45" adds just the
    // 4.
    const bool full = characterLimit > 0 && std::ssize(characters) >= characterLimit;
    if (allowed && !full) characters.insert(newCursor++, 1, character);
  }
  Change(characters, newCursor);
}

void InputField::OnKey(Input::Key key) {
  std::u32string characters = Utf8::Decode(text);
  // At the start this equals the cursor, so Backspace erases nothing and Left stays put.
  const size_t before = cursor > 0 ? cursor - 1 : 0;
  switch (key) {
    case Input::Key::Enter:
      // The keyboard is given up before the event, so a listener may focus this or another field
      // and have that last.
      Blur();
      return onSubmit.RaiseGuarded(text);
    case Input::Key::Backspace:
      return Change(characters.erase(before, cursor - before), before);
    case Input::Key::Delete:
      // At the end of the text this erases nothing, as a position equal to the length is allowed.
      return Change(characters.erase(cursor, 1), cursor);
    case Input::Key::Left:
      return Change(characters, before);
    case Input::Key::Right:
      return Change(characters, std::min(cursor + 1, characters.size()));
    case Input::Key::Home:
      return Change(characters, 0);
    case Input::Key::End:
      return Change(characters, characters.size());
  }
}

// Cursor moves come through here too, with the text unchanged, and raise no event. The new cursor
// must not exceed the number of characters.
void InputField::Change(std::u32string_view characters, size_t newCursor) {
  const std::string old = std::exchange(text, Utf8::Encode(characters));
  cursor = newCursor;
  blinkStart = Time::UnscaledNow();
  Show();
  if (text != old) onValueChanged.RaiseGuarded(text);
}

float InputField::WidthOf(std::u32string_view characters, size_t begin, size_t end) const {
  return TextLayout(Utf8::Encode(characters.substr(begin, end - begin)), label->Style()).Measure().x;
}

void InputField::Show() {
  if (placeholder) placeholder->SetEnabled(text.empty());
  if (!label) return;
  const std::u32string characters = Utf8::Decode(text);
  const auto fits = [&](size_t begin, size_t end) {
    return WidthOf(characters, begin, end) <= label->GetRect().Width();
  };
  // Also keeps the start valid after the text got shorter. The start then moves right until the
  // cursor fits, and back left while the whole rest fits, so deleting leaves no needless gap. With
  // characters 10 wide, a label of 50 and the cursor at the end of 8, it goes from 0 to 3; after
  // one Backspace, to 2.
  firstShown = std::min(firstShown, cursor);
  while (firstShown < cursor && !fits(firstShown, cursor)) ++firstShown;
  while (firstShown > 0 && fits(firstShown - 1, characters.size())) --firstShown;
  // The part up to the cursor is settled by now, so the end grows from there while there is room.
  size_t end = cursor;
  while (end < characters.size() && fits(firstShown, end + 1)) ++end;
  label->SetText(Utf8::Encode(characters.substr(firstShown, end - firstShown)));
  cursorOffset = WidthOf(characters, firstShown, cursor);
}
