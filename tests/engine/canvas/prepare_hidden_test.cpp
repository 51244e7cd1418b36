#include <algorithm>
#include <functional>

#include "engine/assets/fields.h"
#include "engine/assets/types.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input.h"
#include "engine/canvas/shows_ahead.h"
#include "engine/render/display.h"
#include "engine/render/sprite.h"
#include "support/ui_test.h"

namespace {

// Fills in the image it names, as a popup's set-up would, and says so.
class Filler final : public Component, public IShowsAhead {
 public:
  void Describe(Fields& fields) override {
    fields("image", image);
    fields("sprite", sprite);
  }
  void TellShows(ShowsAhead& shows) const override { shows.Picture(*image, sprite); }

  void Fill() const { image->SetSprite(sprite); }

 private:
  Ref<Image> image;
  Shared<Sprite> sprite;
};

// Comes into view large and shrinks to rest, posed from its creation on, as a popup's show does.
class Stamp final : public Component, public IShowsAhead {
 public:
  static constexpr float kStart = 2.4f;

  void TellShows(ShowsAhead& shows) const override { shows.StartsAt(*GetNode(), kStart); }

 private:
  void OnCreate() override { GetNode()->SetLocalScale(kStart); }
  void OnUpdate() override { GetNode()->SetLocalScale(std::max(1.0f, GetNode()->LocalScale().x - 0.1f)); }
};

struct Part {
  const char* name;
  // "drawing" in it is the drawing that the part comes to show once its popup opens.
  const char* json;
  std::function<void(Ref<Node> popup)> open;
};

class PrepareHiddenTest : public UiTest, public testing::WithParamInterface<std::tuple<Part, bool>> {
 protected:
  PrepareHiddenTest() {
    Types::Register<Filler, Stamp>();
    WriteAsset("drawing.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48">
      <circle cx="24" cy="24" r="20" fill="#f80"/><rect x="40" width="24" height="48" fill="#08f"/></svg>)");
    WriteAsset("plain.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48">
      <rect width="64" height="48" fill="#888"/></svg>)");
  }

  // The rasters that the frames themselves made, in the first second the popup is open.
  int OpenAndDraw(const Ref<Node>& stand, const Ref<Node>& popup, const Part& part) {
    stand->SetActive(true);
    part.open(popup);
    return DrawFrames(60);
  }
};

// A popup cloned under an inactive object and prepared there has every drawing that it shows in its first second made
// before it opens: what is switched off or see-through until the popup's show reaches it, what its set-up fills in,
// and the sizes at which its animations bring parts into view or leave them. Unprepared, the frames make each of them.
TEST_P(PrepareHiddenTest, WhatAPopupMayShowIsMadeBeforeItOpens) {
  const auto& [part, prepared] = GetParam();
  Show(R"({"Image": {"color": "#000"}})");
  const Ref<Node> stand = Node::Create("stand", canvas);
  stand->SetActive(false);
  const Ref<LayoutRect> place = stand->Add<LayoutRect>();
  const Ref<Node> popup = Spawn(part.json, stand);
  if (prepared) Canvas::PrepareHidden(*place);
  EXPECT_EQ(Sprite::RasterisingAhead(), prepared);
  TakeRastersMadeAhead();
  DrawFrames(3);  // as a battle goes on between preparing a popup and opening it

  const int made = OpenAndDraw(stand, popup, part);
  if (prepared) {
    EXPECT_EQ(made, 0) << part.name;
  } else {
    EXPECT_GT(made, 0) << part.name;
  }
}

const Part kParts[] = {
    {"inactive",
     R"({"LayoutRect": {"size": 300}, "children": {"mark": {"active": false, "Image": {"sprite": "drawing"}}}})",
     [](Ref<Node> popup) { popup->FindDescendant("mark")->SetActive(true); }},
    {"see_through",
     R"({"LayoutRect": {"size": 300}, "children": {"lamp": {"CanvasGroup": {"alpha": 0}, "children": {
       "glow": {"LayoutRect": {"margin": -40}, "Image": {"sprite": "drawing"}}}}}})",
     [](Ref<Node> popup) { popup->FindDescendant("lamp")->Get<CanvasGroup>()->SetAlpha(1); }},
    {"filled_in",
     R"({"LayoutRect": {"size": 300}, "Filler": {"image": "icon", "sprite": "drawing"}, "children": {
       "icon": {"LayoutRect": {"size": 90}, "Image": {"sprite": "plain"}}}})",
     [](Ref<Node> popup) { popup->Get<Filler>()->Fill(); }},
    {"starts_large",
     R"({"LayoutRect": {"size": 300}, "children": {
       "stamp": {"LayoutRect": {"size": [160, 120]}, "Stamp": {}, "Image": {"sprite": "drawing"}}}})",
     [](Ref<Node>) {}},
    {"rests_larger",
     R"({"LayoutRect": {"size": 300}, "ClipPlayer": {"clock": "Unscaled", "autoPlay": true, "clips": {
       "chosen": {"tracks": {"face": {"scale": [[0, 1], [0.1, 1.45], [0.3, 1.2]]}}}}}, "children": {
       "face": {"LayoutRect": {"size": [160, 120]}, "Image": {"sprite": "drawing"}}}})",
     [](Ref<Node>) {}},
    {"button_held",
     R"({"LayoutRect": {"size": 300}, "children": {
       "button": {"LayoutRect": {"size": [160, 120]}, "Image": {"sprite": "plain"}, "Button": {"pressedSprite": "drawing"}}}})",
     [](Ref<Node>) {
       Input::Press(Display::ToWindow({360, 640}));
     }},
};

INSTANTIATE_TEST_SUITE_P(Parts, PrepareHiddenTest, testing::Combine(testing::ValuesIn(kParts), testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_prepared" : "_unprepared");
                         });

}  // namespace
