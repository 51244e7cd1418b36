#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace {

// A crowd of 300 discs in a 20 x 15 block, each sent toward a point that walks round a square, stepped as the game
// steps. Every position and velocity of the last step goes into one number. A Box2D built with fused multiply-adds,
// as Debian's for 64-bit ARM is, gives another from the seventh step on; the one that ./check arm64 builds gives this.
std::uint64_t CrowdAfter(int steps) {
  b2World world({0, 0});
  world.SetAllowSleeping(false);
  b2CircleShape circle;
  circle.m_radius = 0.55f;
  b2FixtureDef fixture;
  fixture.shape = &circle;
  fixture.density = 1.05f;
  std::vector<b2Body*> bodies;
  for (int i = 0; i < 300; ++i) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.fixedRotation = true;
    definition.position.Set(static_cast<float>(i % 20) * 1.3f - 12.7f, static_cast<float>(i / 20) * 1.3f - 9.1f);
    bodies.push_back(world.CreateBody(&definition));
    bodies.back()->CreateFixture(&fixture);
  }
  std::uint64_t hash = 14695981039346656037u;
  const auto mix = [&hash](float value) { hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 1099511628211u; };
  b2Vec2 point(0, 0);
  for (int step = 0; step < steps; ++step) {
    const int side = step / 50 % 4;
    point += 0.06f * b2Vec2(side == 0 ? 1.0f : side == 2 ? -1.0f : 0.0f, side == 1 ? 1.0f : side == 3 ? -1.0f : 0.0f);
    for (b2Body* body : bodies) {
      b2Vec2 towards = point - body->GetPosition();
      towards.Normalize();
      body->SetLinearVelocity(1.8f * towards);
    }
    world.Step(0.02f, 3, 1);
  }
  for (const b2Body* body : bodies) {
    mix(body->GetPosition().x), mix(body->GetPosition().y);
    mix(body->GetLinearVelocity().x), mix(body->GetLinearVelocity().y);
  }
  return hash;
}

TEST(Box2D, StepsACrowdToTheSameBitsOnEveryProcessor) {
  EXPECT_NE(CrowdAfter(300), CrowdAfter(299));
  EXPECT_EQ(CrowdAfter(300), 4463350186314740790u);
}

}  // namespace
