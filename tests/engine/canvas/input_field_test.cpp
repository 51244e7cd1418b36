/*
 * Types into a text field through simulated taps and keys, and checks its text, its events and the
 * part of the text it shows. Open builds the field and must come first, since TapAt and Type work
 * on what it sets up. The field's two events append to the changes and submitted lists, so a test
 * can compare the whole sequence at its end.
 */
#include "engine/canvas/input_field.h"

#include "engine/render/display.h"
#include "support/engine_test.h"

namespace {

using Input::Key;
using testing::ElementsAre;

class InputFieldTest : public EngineTest {
 protected:
  void Open(const std::string& fields = "{}") {
    const Ref<Node> canvas = Spawn(R"({"Canvas": {}, "children": {"field": {
      "LayoutRect": {"size": [200, 72]}, "InputField": )" +
                                   fields + R"(,
      "children": {"label": {"Text": {"align": "Left"}}, "placeholder": {"Text": {"text": "Code"}}}}}})");
    field = canvas->GetInChildren<InputField>();
    field->onValueChanged.Subscribe([this](std::string text) { changes.push_back(text); });
    field->onSubmit.Subscribe([this](std::string text) { submitted.push_back(text); });
    RunFrames();
  }
  // x counts from the middle of the 200 unit wide field: -99 and 90 are inside, -300 is a tap
  // beside it.
  void TapAt(float x) {
    Input::Press(Display::ToWindow(field->GetRect().LocalToScreen({x, 0})));
    Input::Release();
    RunFrames();
  }
  void Type(const std::string& text, std::initializer_list<Key> keys = {}) {
    Input::Type(text);
    for (const Key key : keys) Input::PressKey(key);
    RunFrames();
  }

  Ref<InputField> field;
  std::vector<std::string> changes;
  std::vector<std::string> submitted;
};

TEST_F(InputFieldTest, TakesTypingOnlyWhileFocusedAndSubmitsOnlyOnEnter) {
  Open();
  const Ref<Text> placeholder = field->GetNode()->Find("placeholder")->Get<Text>();
  Type("early", {Key::Enter});
  EXPECT_TRUE(placeholder->Enabled());
  TapAt(0);
  Type("a");
  TapAt(-300);
  Type("elsewhere");
  // A tap right of the text puts the cursor at its end, so "b" follows the "a" kept from before.
  TapAt(90);
  Type("b", {Key::Enter});
  Type("late");
  EXPECT_THAT(changes, ElementsAre("a", "ab"));
  EXPECT_THAT(submitted, ElementsAre("ab"));
  EXPECT_FALSE(placeholder->Enabled());

  TapAt(0);
  field->SetActive(false);
  EXPECT_FALSE(InputField::Focused());
}

TEST_F(InputFieldTest, EditsWholeCharactersAtTheCursor) {
  Open();
  TapAt(0);
  // Delete and Right do nothing at the end; Left then Backspace removes the two-byte ö whole; Home
  // then Backspace does nothing, and Delete takes the "a". Keys without effect report no change.
  Type("aéöz", {Key::Delete, Key::Right, Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete, Key::End});
  Type("!\n");
  TapAt(-99);
  Type("x");
  EXPECT_THAT(changes, ElementsAre("aéöz", "aéz", "éz", "éz!", "xéz!"));
}

TEST_F(InputFieldTest, FiltersAndLimitsWhatIsTyped) {
  Open(R"({"digitsOnly": true, "characterLimit": 3})");
  TapAt(0);
  // The limit counts what passes the filter: 1, 2 and 3 are kept, whereas cutting to three
  // characters first would leave "12".
  Type("1a2-345");
  EXPECT_EQ(field->GetText(), "123");
}

TEST_F(InputFieldTest, ALongTextScrollsWithTheCursor) {
  Open();
  TapAt(0);
  const Ref<Text> label = field->TextComponent();
  Type("first and then a lot more until last");
  EXPECT_THAT(label->GetText(), testing::EndsWith("last"));
  EXPECT_FALSE(label->Overflows());
  // The label holds only a stretch of the text that fits, and moving the cursor alone must shift
  // it.
  Type("", {Key::Home});
  EXPECT_THAT(label->GetText(), testing::StartsWith("first"));
  EXPECT_FALSE(label->Overflows());
  field->SetText("short");
  EXPECT_EQ(label->GetText(), "short");
}

}  // namespace
