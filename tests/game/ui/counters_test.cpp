/*
 * Shows reward counters built from JSON, claims rewards and steps frames, then compares label
 * text, particle counts, bar values and drawer state. A claim reaches the counters of its kind
 * without the test touching them, and a counter with a particle renderer and a source shows the
 * new amount as its particles arrive. The static presenter calls act on a presenter type, so one
 * call serves several counters shown at once. Reading a count straight after a grant tells what
 * was launched; reading it after some seconds tells where the label settles.
 */
#include "engine/render/camera.h"
#include "game/data/balance/player_lookups.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/ui_show_hide.h"
#include "game/meta/rewards/reward_info.h"
#include "game/profile/profile.h"
#include "game/ui/counters/resource_counters.h"
#include "game/ui/counters/ui_text_number_counter.h"
#include "game/ui/framework/particles/ui_particle_renderer.h"
#include "game/ui/framework/ui_progress_bar.h"
#include "support/widget_test.h"

namespace Varrow {
namespace {

using Quorvel::Widgets::UiParticleRenderer;
using testing::ElementsAre;

constexpr auto kPlace = Zyl::Analytics::Place::reward;

class CountersTest : public WidgetTest {
 protected:
  // The counter needs a renderer below it, since the lookup is dereferenced directly. Before any
  // frame runs, the size is the number just launched.
  static size_t Flying(Ref<Node> counter) { return counter->GetInChildren<UiParticleRenderer>()->Particles().size(); }
  static void Grant(const Shared<RewardInfo>& reward) { reward->claim(kPlace, "test"); }
};

TEST_F(CountersTest, AGrantFliesFromTheSourceAndCountsUpEvenWhilePaused) {
  const Ref<Node> counter = Show(R"({"@extends": "Ui/Counters/coins", "UiCoinsPresenter": {"maxParticles": 4}})");
  const Ref<UiParticleRenderer> flight = counter->GetInChildren<UiParticleRenderer>();
  std::vector<std::string> shown;
  counter->Get<UiCoinsPresenter>()->OnParticleDead.Subscribe([&] { shown.push_back(TextOf(counter, "count")); });
  // Stopped before the grant, so flight and counting can only advance on a clock that ignores the
  // time scale.
  Time::SetScale(0);

  Grant(RewardInfo::CreateCoinReward(10));
  // The amount is already claimed here, but the label waits for the first particle to arrive.
  EXPECT_EQ(TextOf(counter, "count"), "0");
  // No frame has run yet, so these are the launch positions. They are local to the renderer and
  // must be converted before comparing them with a screen rectangle.
  for (const auto& particle : flight->Particles()) {
    EXPECT_TRUE(ScreenRectOf("source").Contains(flight->GetRect().LocalToScreen(particle.position)));
  }
  // Starts far outside the icon, so the check after the loop fails if no piece was ever drawn.
  Vec2 lastSeen(1000);
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames();
    // The list is empty once the last particle has died, so the guard keeps the place where it was
    // last drawn.
    if (!flight->Pieces().empty()) lastSeen = flight->GetRect().LocalToScreen(flight->Pieces().back().center);
  }
  EXPECT_TRUE(ScreenRectOf("icon").Contains(lastSeen));
  // Four particles share 10 coins, 2.5 apiece: the running totals 2.5, 5, 7.5 and 10 show as 2, 5,
  // 8 and 10, halves going to the even number.
  EXPECT_THAT(shown, ElementsAre("2", "5", "8", "10"));
  EXPECT_EQ(Named("count")->LocalScale(), Vec3(1));
}

TEST_F(CountersTest, EachCounterTakesAGrantAsFarAsItIsEquipped) {
  Spawn(R"({"Camera": {}})");
  Show(R"({"children": {
    "full": {"@extends": "Ui/Counters/coins"},
    "paced": {"@extends": "Ui/Counters/coins", "UiCoinsPresenter": {"burst": false, "rateOverTime": 5}},
    "sourceless": {"@extends": "Ui/Counters/coins", "$source": null},
    "plain": {"@extends": "Ui/Counters/coins", "UiCoinsPresenter": {"particleRenderer": null}},
    "hidden": {"@extends": "Ui/Counters/coins", "active": false},
    "gems": {"@extends": "Ui/Counters/gems"}}})");
  const auto flying = [&] {
    return std::vector{Flying(Named("full")), Flying(Named("paced")), Flying(Named("sourceless")),
                       Flying(Named("gems"))};
  };
  // Adding nothing must launch nothing, or the counts below would be higher.
  UiCoinsPresenter::Add(0);
  Grant(RewardInfo::CreateCoinReward(5));
  // The burst sends all 5 at once, the paced counter has sent its first, the one without a source
  // sends none, and gems ignore coins.
  EXPECT_THAT(flying(), ElementsAre(5, 1, 0, 0));
  // With no renderer there is no arrival to wait for, so the total shows at once.
  EXPECT_EQ(TextOf(Named("plain"), "count"), "5");

  const Ref<Node> chest = Node::Create("chest");
  // The source is given with the call, so the sourceless counter can launch as well. An amount of
  // 100 makes 20 particles: full goes from 5 to 25, while paced adds just one more.
  UiCoinsPresenter::Add(chest, 100);
  // Destroyed while its particles fly, so the flight must not need the node again.
  chest->Destroy();
  EXPECT_THAT(flying(), ElementsAre(25, 2, 20, 0));
  RunSeconds(3);
  // The 100 went to the presenters without a claim, so the label settles on the 5 coins that were
  // granted.
  EXPECT_EQ(TextOf(Named("full"), "count"), "5");

  UiCoinsPresenter::SetConvertFunction([](float value) { return Format("${0}", value); });
  // Activation alone brings the label up to date, including the convert function set a line
  // before.
  Named("hidden")->SetActive(true);
  EXPECT_EQ(TextOf(Named("hidden"), "count"), "$5");
  // A counter already on screen takes the new convert function when refreshed.
  UiCoinsPresenter::RefreshPresenter();
  UiGemsPresenter::RefreshPresenter();
  EXPECT_EQ(TextOf(Named("full"), "count"), "$5");
  // The function belongs to the coins presenter, so gems show no dollar sign.
  EXPECT_EQ(TextOf(Named("gems"), "count"), "0");
}

TEST_F(CountersTest, TheLevelAndItsBarFollowTheExperienceToTheTop) {
  Show(R"({"children": {"level": {"@extends": "Ui/Counters/level"}, "exp": {"@extends": "Ui/Counters/experience"}}})");
  const auto needed = [](int level) { return BalanceKit::BalanceUtils::Player::GetNeededExpToLevelUp(level).value; };
  const Ref<Quorvel::UIProgressBar> bar = canvas->GetInChildren<Quorvel::UIProgressBar>();
  // Pays for level 1 in full and for half of level 2. With needs of 100 and 200, say, the grant is
  // 200: level 2 is reached and 100 of 200 fills half the bar.
  Grant(RewardInfo::CreateExpReward(needed(1) + needed(2) / 2));
  RunSeconds(2);
  EXPECT_EQ(TextOf(Named("level"), "count"), "2");
  EXPECT_NEAR(bar->Value(), 0.5f, 0.02f);

  while (!Profile::Player::IsAtTopLevel()) Profile::Player::LevelUp();
  // The levels were raised directly in the profile, so the bar is asked to read it again. At the
  // top level it shows full.
  UiPlayerExpPresenter::RefreshPresenter();
  EXPECT_EQ(bar->Value(), 1);
}

TEST_F(CountersTest, TheBagStaysOutForTwoSecondsAfterTheLastGrant) {
  const Ref<Node> bag = Show(R"({"@extends": "Ui/Rewards/_bag"})");
  const Ref<Quorvel::UiShowHide> drawer = bag->GetInChildren<Quorvel::UiShowHide>();
  EXPECT_FALSE(drawer->IsShowing());
  Grant(RewardInfo::CreateGoldKeyReward(2));
  RunSeconds(1.5);
  Grant(RewardInfo::CreateDesignCard(3, ItemTypeEnum::Belt));
  EXPECT_EQ(Flying(Named("designCards")), 3u);
  // Now 3.4 s after the first grant but 1.9 s after the second: the drawer is still out only
  // because the second grant restarted the wait. The next 0.2 s pass the two seconds.
  RunSeconds(1.9);
  EXPECT_TRUE(drawer->IsShowing());
  EXPECT_EQ(TextOf(Named("goldKeys"), "count"), "2");
  RunSeconds(0.2);
  EXPECT_FALSE(drawer->IsShowing());
}

TEST_F(CountersTest, ANumberSlidesOverItsDurationOrShowsAtOnce) {
  const Ref<Node> page = Show(R"({"children": {"label": {"@extends": "Ui/caption"}}})");
  const auto label = Named("label")->Get<Quorvel::Localization::LocalText>();
  TextExtensions::SetSlidingNumber(label, 100, 2);
  RunSeconds(1);
  EXPECT_EQ(TextOf(page, "label"), "50");
  // Starts from the 50 on display, and the negative duration gives a slide of 2 s: after one
  // second 50 has gone halfway to 10, which is 30.
  TextExtensions::SetSlidingNumber(label, 10, -1);
  RunSeconds(1);
  EXPECT_EQ(TextOf(page, "label"), "30");
  RunSeconds(1.1);
  EXPECT_EQ(TextOf(page, "label"), "10");

  const Ref<UiTextNumberCounter> counter = label->Get<UiTextNumberCounter>();
  // The first value equals the one on display and the second differs. Both must show at once and
  // leave the component disabled, with no slide to run.
  for (const int value : {10, 70}) {
    counter->SetNumber(static_cast<float>(value), 0);
    EXPECT_EQ(TextOf(page, "label"), ToText(value));
    EXPECT_FALSE(counter->Enabled());
  }

  const Ref<Node> formatted = Show(R"({"children": {"label": {
    "@extends": "Ui/caption", "$key": "bag_count", "UiTextNumberCounter": {"useKBM": true, "useFormat": true}}}})");
  formatted->GetInChildren<UiTextNumberCounter>()->SetNumberImmediate(1500);
  // The number is shortened to 1.5K first and then put into the text of the key.
  EXPECT_EQ(TextOf(formatted, "label"), "x 1.5K");
}

TEST_F(CountersTest, AProgressBarHidesWhatIsTooShortToDraw) {
  const auto bar = Show(R"({"@extends": "Ui/progress_bar", "LayoutRect": {"width": 205},
                            "UIProgressBar": {"barBound": [5, 5]}})")
                       ->Get<Quorvel::UIProgressBar>();
  // The usable width is 205 - 5 = 200, so 0.5 gives 100. At 0.02 only 4 would be left, less than
  // the bound of 5, and the fill is switched off. 1.5 is clamped to 1, NAN counts as empty, and
  // the last case proves that the fill comes back.
  const std::pair<float, float> cases[]{{0.5f, 100}, {0.02f, 0}, {1.5f, 200}, {NAN, 0}, {0.25f, 50}};
  for (const auto& [value, width] : cases) {
    bar->SetValue(value);
    // A fill that is switched off counts as width 0, whatever its rectangle still says.
    EXPECT_FLOAT_EQ(Named("fill")->ActiveSelf() ? ScreenRectOf("fill").Width() : 0, width) << value;
  }
  // No new value is set: the fill follows the resize by itself, 0.25 * (405 - 5) = 100.
  bar->GetLayoutRect()->SetWidth(405);
  EXPECT_FLOAT_EQ(ScreenRectOf("fill").Width(), 100);
}

}  // namespace
}  // namespace Varrow
