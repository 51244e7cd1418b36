/*
 * Runs helpers on small live scenes: removing, finding, cloning and reparenting nodes, converting
 * points between rectangles, and changing buttons, texts, images and materials. A test typically
 * spawns a tree from JSON, calls a helper and reads the tree back. Many helpers return the object
 * they were given, so calls are nested inside the checks. Destruction waits for the end of the
 * frame, so a test that looks for it must run frames first.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/ext/button_ex.h"
#include "game/framework/ext/image_ex.h"
#include "game/framework/ext/scene_node_ex.h"
#include "game/framework/ext/scene_object_ex.h"
#include "game/framework/ext/text_ex.h"
#include "support/game_test.h"
#include "support/vector_matchers.h"

namespace Quorvel {
namespace {

using namespace SceneNodeEx;

// The children have one-letter names, so Names can show in one short string both which of them are
// left and in what order.
class SceneHelpersTest : public GameTest {
 protected:
  Ref<Node> FiveChildren() { return Spawn(R"({"children": {"a": {}, "b": {}, "c": {}, "d": {}, "e": {}}})"); }

  static std::string Names(Ref<Node> node) {
    std::string names;
    for (const Node* child : node->Children()) names += child->Name();
    return names;
  }
};

TEST_F(SceneHelpersTest, ChildrenLeaveAtOnceAndDieWithTheFrame) {
  // The numbers are a start and a count: from 2, two children go, which are c and d. A count past
  // the end stops there, 0 removes nothing, and -1 below means all the rest.
  EXPECT_EQ(Names(RemoveChildren(FiveChildren(), 2, 2)), "abe");
  EXPECT_EQ(Names(RemoveChildren(FiveChildren(), 3, 5)), "abc");
  EXPECT_EQ(Names(RemoveChildren(FiveChildren(), 1, 0)), "abcde");
  EXPECT_EQ(Names(RemoveChildrenBut(FiveChildren(), 2)), "c");
  EXPECT_THROW(RemoveChildrenBut(FiveChildren(), 5), std::out_of_range);

  const Ref<Node> emptied = FiveChildren();
  const Ref<Node> child = emptied->Child(4);
  EXPECT_EQ(Names(RemoveChildren(emptied, 0, -1)), "");
  // A removed child is detached and switched off at once, but the reference stays valid until the
  // frame has ended.
  EXPECT_FALSE(child->ActiveSelf());
  const Ref<Node> thinned = FiveChildren();
  // Unlike the calls above, this overload leaves the unwanted children in the list until the frame
  // ends, so the parent still shows five names here and "bd" only after RunFrames.
  EXPECT_EQ(Names(RemoveChildrenBut(thinned, thinned->Child(1), thinned->Child(3))), "abcde");
  RunFrames();
  EXPECT_FALSE(child);
  EXPECT_EQ(Names(thinned), "bd");
}

TEST_F(SceneHelpersTest, SwitchesAndFindsChildren) {
  const Ref<Node> node = FiveChildren();
  // No child has index 7, so all of them are switched off and no active one is found.
  EXPECT_EQ(GetActiveChild(SetActiveChild(node, 7)), -1);
  EXPECT_EQ(GetActiveChildCount(SetChilderenActive(node, true)), 5);
  EXPECT_EQ(GetActiveChild(SetActiveChild(node, 3)), 3);

  // Two nodes are now called "a": the direct child, inactive because only child 3 is on, and this
  // one below child 3. The last argument decides which of them the search returns.
  const Ref<Node> deep = Node::Create("a", node->Child(3));
  EXPECT_EQ(FindRecursive(node, "a", false), node->Child(0));
  EXPECT_EQ(FindRecursive(node, "a", true), deep);
  const Ref<Camera> camera = deep->Add<Camera>();
  // The camera sits one level below child 3, so the lookup has to search under the child as well.
  EXPECT_EQ(GetChild<Camera>(node, 3), camera);
  EXPECT_EQ(SceneObjectEx::GetComponents<Camera>(camera, true, false).size(), 2u);
  EXPECT_EQ(SceneObjectEx::GetComponent<Camera>(camera, false, false), camera);
  // Switching off the root makes the whole branch inactive, and the camera is then found only when
  // inactive objects are asked for.
  node->SetActive(false);
  EXPECT_FALSE(GetComponentInParent<Camera>(deep, false));
  EXPECT_EQ(GetComponentInParent<Camera>(deep, true), camera);
}

TEST_F(SceneHelpersTest, ClonesAndReparentsKeepingWhatIsAsked) {
  const Ref<Node> parent = Spawn(R"({"position": [10, 0], "rotation": 90, "scale": 2,
    "children": {"Row": {"active": false, "position": [1, 0], "SortGroup": {}}}})");
  // The copy joins the same parent and stays inactive like its source. Its local (1, 0) is doubled
  // to (2, 0), turned by 90 degrees to (0, 2) and moved by 10, which gives (10, 2).
  const Ref<Node> copy = SceneObjectEx::Clone(parent->Child(0), true, true);
  EXPECT_EQ(Names(parent), "RowRow");
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_THAT(copy->Position(), IsAbout(Vec3(10, 2, 0)));
  // Here the local position (1, 0) is taken as a world position, so the parent's transform does
  // not show in the result.
  EXPECT_THAT(SceneObjectEx::Clone<SortGroup>(copy, parent, true, false)->Position(), IsAbout(Vec3(1, 0, 0)));

  // The world position survives the move to the top level, but the 90 degrees inherited from the
  // parent do not.
  SetParent(copy, nullptr, true, true, false);
  EXPECT_THAT(copy->Position(), IsAbout(Vec3(10, 2, 0)));
  EXPECT_EQ(copy->Angle(), 0);
  // The parent already scales by 2, so a world scale of 3 needs a local 1.5.
  EXPECT_THAT(SetWorldScale(parent->Child(0), Vec3(3))->LocalScale(), IsAbout(Vec3(1.5f)));
  EXPECT_THAT(LookDirection(copy, {0, 0, 1}, {1, 0, 0})->Up(), IsAbout(Vec3(1, 0, 0)));
}

TEST_F(SceneHelpersTest, MovesRectanglesAndCarriesPointsBetweenSpaces) {
  Display::SetWindowSize(360, 640);
  Spawn(R"({"Camera": {"size": 10}})");
  const Ref<Node> root = Spawn(R"({"Canvas": {}, "children": {
    "panel": {"LayoutRect": {"margin": [10, 20, 30, 40]}}, "icon": {"LayoutRect": {"size": 50}}}})");
  const Ref<LayoutRect> panel = AsLayoutRect(root->Find("panel"));
  const Ref<LayoutRect> icon = SetAnchordPositionY(root->Find("icon"), 100);

  SetEdge(panel, Edge::Top, 20);
  // The canvas measures 720 by 1280 units, twice the window. The left margin takes the right one's
  // 30 and the top becomes 20 like the bottom, leaving 720 - 60 by 1280 - 40. With equal margins
  // the panel is centred, which the next check relies on.
  SetEdge(panel, Edge::Left, GetEdge(panel, Edge::Right));
  EXPECT_THAT(panel->Size(), IsAbout(Vec2(660, 1240)));
  EXPECT_THAT(LocalPointToLocalPointInRectangle(icon, panel, nullptr), IsAbout(Vec2(0, 100)));
  // The camera shows 10 world units above its centre, which are 640 canvas units, so a height of 5
  // is 320; the icon itself sits at 100, leaving 220.
  EXPECT_THAT(WorldPointToLocalPoint(icon, {0, 5, 0}, nullptr, root->Get<Canvas>()), IsAbout(Vec2(0, 220)));

  SetAnchordSize(panel->GetNode(), 100, 200);
  // The anchors are copied along with the size: the icon now has the stretched panel's upper
  // anchor of 1.
  CopyValuesFrom(icon->GetNode(), panel->GetNode());
  EXPECT_THAT(icon->Size(), IsAbout(Vec2(100, 200)));
  EXPECT_EQ(icon->AnchorMax(), Vec2(1));
  // A width scaled to zero cannot be inverted, so the conversion into this rectangle must give
  // zero rather than infinities.
  Scale(icon->GetNode(), 0, 1, 1);
  EXPECT_EQ(LocalPointToLocalPointInRectangle(panel, icon, nullptr), Vec2(0));
}

TEST_F(SceneHelpersTest, FadesAndCaptionsButtons) {
  const Ref<Button> button = Spawn(R"({"Button": {}, "children": {"plain": {"Text": {}},
    "localised": {"Text": {}, "LocalTextUi": {}}}})")
                                 ->Get<Button>();
  ButtonEx::SetInteractable(button, false);
  EXPECT_FALSE(button->Interactable());
  EXPECT_EQ(button->Get<CanvasGroup>()->Alpha(), button->disabledColor.a);
  EXPECT_EQ(ButtonEx::SetInteractable(button, true)->Get<CanvasGroup>()->Alpha(), 1);

  const auto caption = [&](int child) { return GetChild<Text>(button->GetNode(), child)->GetText(); };
  ButtonEx::SetText(button, "first");
  RunFrames();
  // This hides the second caption, so the next SetText reaches the first alone. The earlier call
  // wrote to both.
  SetActiveChild(button->GetNode(), 0);
  ButtonEx::SetText(button, "second");
  EXPECT_EQ(caption(0), "second");
  EXPECT_EQ(caption(1), "first");
  // A null button passes through both calls and comes out as null, so chained calls need no check
  // in between.
  EXPECT_FALSE(ButtonEx::SetText(ButtonEx::SetInteractable(nullptr, true), "none"));
}

TEST_F(SceneHelpersTest, AlignmentFollowsTheReadingDirection) {
  const Ref<Text> label = Spawn(R"({"Text": {}})")->Get<Text>();
  using enum Anchor;
  // Just the side changes and the height stays. A text already on the reading side, or centred, is
  // left as it is.
  for (const auto& [from, rtl, to] : {std::tuple(BottomLeft, true, BottomRight), std::tuple(TopRight, false, TopLeft),
                                      std::tuple(Right, true, Right), std::tuple(Top, true, Top)}) {
    label->SetAlignment(from);
    EXPECT_EQ(TextEx::FitAlignment(label, rtl)->Alignment(), to);
  }
}

TEST_F(SceneHelpersTest, AveragesColoursAndFillsImages) {
  const auto sprite = MakeShared<Sprite>();
  sprite->Decode(R"(<svg width="4" height="4"/>)");
  // A picture without a visible pixel has no average, and white stands in for it.
  EXPECT_EQ(ImageEx::GetAverageColor(sprite), Color::White());
  sprite->Decode(R"(<svg width="4" height="4"><rect width="2" height="4" fill="#f00"/></svg>)");
  // Transparent pixels do not count for a sprite, so a half-covered picture is still opaque red.
  // The bitmap overload below does count them and gives an alpha of 0.5.
  EXPECT_EQ(ImageEx::GetAverageColor(sprite).ToHex(), "#ff0000ff");
  const Bitmap texture = sprite->Pixels();
  EXPECT_NEAR(ImageEx::GetAverageColor(&texture).a, 0.5f, 0.01f);

  // Red is the lowest byte and alpha the highest.
  EXPECT_EQ(ImageEx::ToUint({1, 2, 3, 0xf4}), 0xf4030201);
  EXPECT_EQ(ImageEx::ToByteColor(0xf4030201), (Pixel{1, 2, 3, 0xf4}));
  const Ref<Image> image = Spawn(R"({"Image": {}})")->Get<Image>();
  EXPECT_EQ(ImageEx::SetFillAmount(image, 1, 4)->FillAmount(), 0.25f);
  // Zero out of zero must give an empty image, not the NaN of the division.
  EXPECT_EQ(ImageEx::SetFillAmount(image, 0, 0)->FillAmount(), 0);
}

TEST_F(SceneHelpersTest, RefreshingTakesUpAChangedShaderAndACopyStandsAlone) {
  const Ref<Node> node = Spawn(R"({"children": {"glow": {"active": false,
    "SpriteRenderer": {"material": {"@type": "Material", "_Color": "#f00"}}}}})");
  const Shared<Material> material = GetChild<Renderer>(node, 0)->SharedMaterial();
  // The copy is taken before the shader changes, so it must keep the old paint. The refresh has to
  // reach the original through a renderer on an inactive child.
  const Shared<Material> copy = SceneObjectEx::Clone(material);
  material->shader = "Additive";
  SceneObjectEx::RefreshMaterials(node);
  EXPECT_TRUE(material->CurrentPaint().additive);
  EXPECT_FALSE(copy->CurrentPaint().additive);
  EXPECT_EQ(copy->GetColor("_Color"), material->GetColor("_Color"));
}

}  // namespace
}  // namespace Quorvel
