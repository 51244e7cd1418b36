/*
 * Checks node placement, sibling order, look-ups and messages on trees spawned from JSON. Expected
 * positions are worked out by hand from the parent's scale, rotation and position, applied in that
 * order. Greeter carries both an interface to search for and a method to send to, so one tree
 * serves both kinds of test.
 */
#include "engine/assets/types.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 1e-4f; }

// Not a Component, so finding it proves that look-ups match any base of a component.
struct INamed {
  virtual ~INamed() = default;
  virtual std::string Name() const = 0;
};

class Greeter final : public Component, public INamed {
 public:
  std::string Name() const override { return GetNode()->Name(); }
  void Expose(Methods& methods) override {
    // Messages reach the component by this string, not by a C++ name; each one received is
    // appended to heard.
    methods("Greet", [this](const std::string& text) { heard += text; });
  }

  std::string heard;
};

using NodeTest = EngineTest;

TEST_F(NodeTest, ReparentingKeepsTheLocalOrTheWorldPlacement) {
  const Ref<Node> parent = Spawn(R"({"position": [10, 0], "rotation": 90, "scale": [-2, 2]})");
  const Ref<Node> child = Spawn(R"({"position": [1, 0], "rotation": 30})");

  child->SetParent(parent, Keep::World);
  EXPECT_THAT(child->Position(), IsNear(Vec3(1, 0, 0)));
  EXPECT_NEAR(child->Angle(), 30, 1e-3);
  EXPECT_THAT(child->WorldScale(), IsNear(Vec3(1)));

  child->SetParent(nullptr, Keep::World);
  // Without Keep::World the local placement stays: (1, 0) scaled by (-2, 2) is (-2, 0), turned by
  // 90 degrees (0, -2), moved by (10, 0) it is (10, -2).
  child->SetParent(parent);
  EXPECT_THAT(child->Position(), IsNear(Vec3(10, -2, 0)));
  parent->SetPosition(Vec2(0, 0));
  EXPECT_THAT(child->Position(), IsNear(Vec3(0, -2, 0)));
  // A node may not go below its own descendant.
  EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(NodeTest, AMirrorAppliesBeforeTheWorldRotationAndAZeroScaleIsSafe) {
  const Ref<Node> parent = Spawn(R"({"scale": [-1, 1], "children": {"gun": {}}})");
  const Ref<Node> gun = parent->Child(0);
  gun->SetAngle(90);
  // The mirror turns (1, 0) into (-1, 0) first, and the 90 degrees then give (0, -1).
  EXPECT_THAT(gun->ToWorld({1, 0, 0}), IsNear(Vec3(0, -1, 0)));

  // A zero scale has no inverse, so the local position falls back to zero and not to infinity or
  // NaN.
  parent->SetLocalScale(0);
  gun->SetPosition(Vec2(3, 4));
  EXPECT_EQ(gun->LocalPosition(), Vec3(0));
}

TEST_F(NodeTest, SiblingIndicesClampAndCountInactiveChildren) {
  const Ref<Node> root = Spawn(R"({"children": {"a": {"active": false}, "b": {}, "c": {}}})");
  // 99 clamps to the last place, giving a, c, b; then -1 clamps to the first, giving c, a, b. The
  // inactive a holds its index throughout.
  root->Find("b")->SetSiblingIndex(99);
  EXPECT_EQ(root->Find("b")->SiblingIndex(), 2);
  root->Find("c")->SetSiblingIndex(-1);
  EXPECT_EQ(root->Child(1)->Name(), "a");
  EXPECT_THROW(root->Child(3), std::out_of_range);
}

TEST_F(NodeTest, LookUpsAndMessagesFindInterfacesDepthFirst) {
  Types::Register<Greeter>();
  const Ref<Node> root = Spawn(R"({"name": "root", "Greeter": {}, "children": {
      "hidden": {"active": false, "Greeter": {}},
      "arm": {"children": {"hand": {"Greeter": {}}}},
      "leg": {"Greeter": {}}}})");
  const auto names = [](const std::vector<Ref<INamed>>& found) {
    std::vector<std::string> list;
    for (const Ref<INamed>& named : found) list.push_back(named->Name());
    return list;
  };
  // The arm's subtree is finished before its sibling, hence hand before leg.
  EXPECT_THAT(names(Scene::FindAll<INamed>()), ElementsAre("root", "hand", "leg"));
  EXPECT_THAT(names(root->GetAllInChildren<INamed>(Inactive::Include)), ElementsAre("root", "hidden", "hand", "leg"));
  EXPECT_EQ(root->Find("arm")->GetInParent<INamed>(), root->Get<Greeter>());
  // A search of the scene passes over inactive nodes, whereas Find on a node, used below, does
  // reach hidden.
  EXPECT_FALSE(Scene::Find("hidden"));

  const Ref<Node> hand = Scene::Find("arm/hand");
  hand->SendUp("Greet", "up ");
  root->SendDown("Greet", "down");
  EXPECT_FALSE(root->Send("Unknown"));
  // The root hears both: it is an ancestor of hand, and SendDown starts with the node itself.
  EXPECT_EQ(root->Get<Greeter>()->heard, "up down");
  EXPECT_EQ(root->Find("leg")->Get<Greeter>()->heard, "down");
  EXPECT_EQ(root->Find("hidden")->Get<Greeter>()->heard, "");
}

}  // namespace
