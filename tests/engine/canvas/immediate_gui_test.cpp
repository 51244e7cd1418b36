/*
 * Drives a small scrolling menu with taps, the wheel and frames, and checks what it draws and
 * which rows it reports. Menu lists its controls in OnGui and keeps the row count, scroll position
 * and clicks as fields, which the tests change or read between frames. VisibleTexts reads the
 * drawn texts back.
 */
#include "engine/canvas/immediate_gui.h"

#include "engine/canvas/input.h"
#include "engine/canvas/reach.h"
#include "engine/canvas/text.h"
#include "engine/render/display.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class Menu final : public ImmediateGui {
 public:
  int rows = 30;
  Vec2 scroll{0};
  std::vector<int> clicks;

 private:
  void OnGui(Gui& gui) override {
    gui.style = {.fontSize = 20, .margin = 10, .padding = 15};
    gui.BeginScrollView({{0, 100}, {260, 900}}, scroll);
    gui.Label("Rows");
    for (int row = 0; row < rows; ++row) {
      if (gui.Button(std::to_string(row))) clicks.push_back(row);
    }
    gui.EndScrollView();
  }
};

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Ref<Graphic>& graphic : Reach::Graphics()) {
    if (const Ref<Text> text = graphic.As<Text>()) texts.push_back(text->GetText());
  }
  return texts;
}

using ImmediateGuiTest = EngineTest;

TEST_F(ImmediateGuiTest, StacksScrollsAndReportsEachClickOnce) {
  const Ref<Menu> menu = Node::Create("menu")->Add<Menu>();
  // Frames run before the tap so that a changed scroll takes effect, and after it so that a click
  // reported by two passes would show up twice.
  const auto tapBelowTop = [&](float distance) {
    RunFrames(2);
    Input::Press(Display::ToWindow({100, 900 - distance}));
    Input::Release();
    RunFrames(2);
  };
  // The label takes 30 pixels, and each button 50 after a margin of 10.
  tapBelowTop(20);
  tapBelowTop(42);
  // Button 0 ends at 90 and button 1 starts at 100, so this tap falls in the gap.
  tapBelowTop(95);
  tapBelowTop(148);
  menu->scroll.y = 600;
  // 42 below the top is now 642 into the content; button n starts at 40 + 60n, so row 10 (640 to
  // 690) is hit.
  tapBelowTop(42);
  EXPECT_THAT(menu->clicks, ElementsAre(0, 1, 10));

  Input::Wheel({0, -1});
  RunSeconds(1);
  EXPECT_GT(menu->scroll.y, 650);
}

TEST_F(ImmediateGuiTest, ShowsOnlyWhatTheLastPassListed) {
  const Ref<Menu> menu = Node::Create("menu")->Add<Menu>();
  RunFrames();
  menu->rows = 2;
  RunFrames();
  EXPECT_THAT(VisibleTexts(), ElementsAre("Rows", "0", "1"));
  menu->SetEnabled(false);
  EXPECT_THAT(VisibleTexts(), ElementsAre());
  menu->GetNode()->Destroy();
  RunFrames(2);
  EXPECT_EQ(Scene::ObjectCount(), 0);
}

}  // namespace
