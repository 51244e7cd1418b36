/*
 * Plays transformers that move, turn and scale a node along a curve, and checks the pose midway
 * and at the end. One kind goes to a target set on itself and can return to its start; the other,
 * an agent, looks up a state object by name and takes on that object's pose. Runs last slightly
 * longer than the curve, so the end pose can be compared exactly.
 */
#include "game/ui/framework/motion/transformers.h"

#include "support/widget_test.h"

namespace Quorvel::Widgets {
namespace {

using TransformerTest = WidgetTest;

TEST_F(TransformerTest, PlayReachesTheTargetOnGameTimeAndReturnGoesBackToTheStart) {
  const Ref<Node> node = Spawn(R"({"position": [2, 0], "scale": 1, "SimpleTransformer": {
    "targetLocalPosition": [12, 0, 0], "targetLocalRotation": [0, 0, 90], "targetLocalScale": [3, 3, 3]}})");
  RunFrames();
  const Ref<SimpleTransformer> transformer = node->Get<SimpleTransformer>();
  EXPECT_FALSE(transformer->Enabled());
  transformer->Play();
  // Half of the one-second run gives the midpoints: x goes from 2 to 12 and reads 7, scale from 1
  // to 3 reads 2, and the angle reads 45.
  RunSeconds(0.5);
  EXPECT_NEAR(node->LocalPosition().x, 7, 0.2f);
  EXPECT_NEAR(node->LocalScale().x, 2, 0.05f);
  EXPECT_NEAR(node->LocalAngle(), 45, 1);
  Time::SetScale(0);
  // A whole second at time scale zero must add no progress.
  RunSeconds(1);
  EXPECT_NEAR(node->LocalPosition().x, 7, 0.2f);
  Time::SetScale(1);
  RunSeconds(0.6);
  EXPECT_EQ(node->LocalPosition(), Vec3(12, 0, 0));
  EXPECT_EQ(node->LocalScale(), Vec3(3));
  EXPECT_NEAR(node->LocalAngle(), 90, 1e-3f);
  EXPECT_FALSE(transformer->Enabled());

  transformer->Return();
  RunSeconds(0.4);
  transformer->Play();  // from where it is
  RunSeconds(0.3);
  // The last Play began partway, yet Return must still lead to the original (2, 0) and not to
  // where that Play set off.
  transformer->Return();
  RunSeconds(1.1);
  EXPECT_EQ(node->LocalPosition(), Vec3(2, 0, 0));
  EXPECT_EQ(node->LocalScale(), Vec3(1));
}

TEST_F(TransformerTest, AnOvershootingCurveCarriesPastTheTargetAndSettlesOnIt) {
  const Ref<Node> node = Spawn(R"({"SimpleTransformer": {"targetLocalPosition": [10, 0, 0],
    "playCurve": {"keys": [[0, 0], [0.5, 1.2], [1, 1]], "tangents": "Linear"}}})");
  RunFrames();
  node->Get<SimpleTransformer>()->Play();
  RunSeconds(0.5);
  // Curve values above 1 are not limited: 1.2 times the distance of 10 gives 12 before the last
  // key brings it back to 10.
  EXPECT_NEAR(node->LocalPosition().x, 12, 0.3f);
  RunSeconds(0.6);
  EXPECT_EQ(node->LocalPosition(), Vec3(10, 0, 0));

  const Ref<Node> still =
      Spawn(R"({"SimpleTransformer": {"targetLocalPosition": [10, 0, 0], "playCurve": {"keys": []}}})");
  RunFrames();
  still->Get<SimpleTransformer>()->Play();
  RunSeconds(0.5);
  // With no keys the transformer stays enabled but leaves the node where it is.
  EXPECT_TRUE(still->Get<SimpleTransformer>()->Enabled());
  EXPECT_EQ(still->LocalPosition(), Vec3(0));
}

TEST_F(TransformerTest, AnAgentGoesToTheFirstEnabledStateOfItsName) {
  const Ref<Node> group = Spawn(R"({"children": {
    "agent": {"TransformerAgent": {}},
    "high#": {"@repeat": [{"position": [0, 50]}, {"position": [0, 90]}], "TransformerState": {}},
    "side": {"position": [30, 0], "scale": 2, "TransformerState": {"space": "Local",
             "easingCurve": {"keys": [[0, 0], [2, 1]], "tangents": "Linear"}}}}})");
  // The agent is child 0, so children 1 and 2 are the repeated objects; both get one name to make
  // the lookup ambiguous.
  for (int i = 0; i < 2; ++i) group->Child(1 + i)->SetName("high");
  RunFrames();
  const Ref<Node> agent = group->Find("agent");
  // An unknown name leaves the agent disabled instead of moving it.
  agent->Get<TransformerAgent>()->Play("nowhere");
  RunFrames();
  EXPECT_FALSE(agent->Get<TransformerAgent>()->Enabled());

  agent->Get<TransformerAgent>()->Play("high");
  RunSeconds(1.1);
  EXPECT_EQ(agent->Position(), Vec3(0, 50, 0));
  // Switched off and on again, the first moves to the end of the list.
  group->Child(1)->SetActive(false);
  group->Child(1)->SetActive(true);
  agent->Get<TransformerAgent>()->Play("high");
  RunSeconds(1.1);
  EXPECT_EQ(agent->Position(), Vec3(0, 90, 0));

  agent->Get<TransformerAgent>()->Play("side");
  RunSeconds(1);
  // The curve's last key is at 2 s, so after one second x is halfway from 0 to 30.
  EXPECT_NEAR(agent->LocalPosition().x, 15, 0.5f) << "the state's own two-second curve";
  RunSeconds(1.1);
  EXPECT_EQ(agent->LocalPosition(), Vec3(30, 0, 0));
  EXPECT_EQ(agent->LocalScale(), Vec3(2));
}

}  // namespace
}  // namespace Quorvel::Widgets
