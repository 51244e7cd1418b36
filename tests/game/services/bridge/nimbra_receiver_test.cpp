/*
 * Exercises the path of a plug-in message: it is sent from whatever thread, waits for a frame,
 * then runs the callback held in its slot. The tests fill the shared slots, deliver messages and
 * compare what was heard with what was logged. They also cover tasks queued for the main thread
 * and the black boxes drawn over the screen while an ad would show.
 */
#include <thread>

#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/render/painter.h"
#include "game/services/bridge/bridge_fixture.h"

namespace Nimbra {
namespace {

using namespace testing;

class NimbraReceiverTest : public BridgeFixture {
 protected:
  // A reference to the receiver's own slots, so a callback assigned here is the one that messages
  // reach.
  CallbackSlots& slots = NimbraReceiver::Slots();
  std::vector<std::string> heard;
};

TEST_F(NimbraReceiverTest, EveryMessageFromAnotherThreadReachesItsOwnSlotOnceOrAlways) {
  std::vector<std::string> messages;
  std::vector<std::string> kept;
  // Notes the message name in the order of assignment, and in kept as well if its callback
  // outlives an answer. The variadic handler fits slots with no argument, a flag or a text alike.
  const auto listen = [&](const char* message, bool stays) {
    messages.push_back(message);
    if (stays) kept.push_back(message);
    return [this, message](const auto&...) { heard.push_back(message); };
  };
  slots.onAdInitialized = listen("OnAdInitialized", false);
  slots.onAdClosed = listen("OnAdClosed", false);
  slots.onRemoteConfigFetched = listen("OnRemoteConfigFetched", false);
  slots.onRemoteConfigFailed = listen("OnRemoteConfigFetchFailed", false);
  slots.onGameServiceSignInResult = listen("OnSignInResult", true);
  slots.onGameServicePlayerInfoResult = listen("OnPlayerInfoResult", false);
  slots.onGameServiceServerSideResult = listen("OnServerSideParamsResult", false);
  slots.onGameServiceSaveResult = listen("OnSaveResult", false);
  slots.onGameServiceLoadData = listen("OnLoadResult", false);
  slots.onRateAppResult = listen("OnRateAppResult", false);
  slots.onPurchaseResult = listen("OnPurchaseResult", true);
  slots.onSkuDetailsResult = listen("OnSkuDetailsResult", false);
  slots.onPurchaseHistoryResult = listen("OnPurchasesResult", true);
  slots.onGameAnalyticsInitialized = listen("OnGameAnalyticsInitialized", false);
  slots.onBillingInitializationResult = listen("OnBillingInitializationResult", false);
  slots.onConsumeOrAcknowledgeResult = listen("OnConsumeOrAcknowledgeResult", false);
  slots.onRequestConsentInfoUpdateResult = listen("OnRequestConsentInfoUpdateResult", false);
  slots.onConsentFormDismissed = listen("OnConsentFormDismissed", false);
  slots.onRestorePurchasesSuccess = listen("OnRestorePurchasesSuccess", true);
  slots.onFcmTokenReceived = listen("OnFcmTokenReceived", true);
  slots.onFcmMessageReceived = listen("OnFcmMessageReceived", true);
  slots.onATTAuthorizationResult = listen("OnATTAuthorizationResult", true);
  slots.OnAdActionEvent.Subscribe(listen("OnAdAction", true));
  slots.OnAdMobImpressionRevenueEvent.Subscribe(listen("OnAdMobImpressionRevenue", true));
  slots.OnAppLovinMaxImpressionRevenueEvent.Subscribe(listen("OnAppLovinMaxImpressionRevenue", true));
  slots.OnLevelPlayImpressionRevenueEvent.Subscribe(listen("OnLevelPlayImpressionRevenue", true));

  // The first round hears every message and uses up the one-time callbacks, so the second round,
  // with the same messages sent, hears only those in kept.
  for (const std::vector<std::string>& expected : {messages, kept}) {
    // The join comes before RunFrames, so all messages are waiting by then and the handlers write
    // to heard on the test's thread without a lock.
    std::thread([&] {
      for (const std::string& message : messages) FakePlugin::Send(message, "true");
      FakePlugin::Send("OnLogReceived", "chatter");
    }).join();
    RunFrames();
    EXPECT_EQ(std::exchange(heard, {}), expected);
  }
  // The log line calls OnPurchasesResult by another name, OnPurchaseHistoryResult, so a search of
  // the log for the message name would miss it.
  EXPECT_THAT(Logged(), Contains("[Nimbra] [Callback] OnPurchaseHistoryResult : true"));
  EXPECT_THAT(Logged(), Each(Not(HasSubstr("chatter"))));
}

TEST_F(NimbraReceiverTest, AFlagIsTheWordTrueAndAMissingOneIsNoAnswer) {
  std::vector<bool> flags;
  slots.onGameServiceSignInResult = [&](bool flag) { flags.push_back(flag); };
  // Case does not matter, but "yes" and "1" count as false. The message sent without a text does
  // not call the slot, so six deliveries give five flags.
  for (const char* text : {"TRUE", "True", "yes", "1", ""}) Deliver("OnSignInResult", text);
  Deliver("OnSignInResult");
  EXPECT_THAT(flags, ElementsAre(true, true, false, false, false));
}

TEST_F(NimbraReceiverTest, ARequestMadeInsideItsCallbackLosesItsAnswer) {
  // Forty characters are more than the usual string libraries keep inside the object, so name
  // lives on the heap. If assigning the slot destroyed the callback while it runs, the push below
  // would read freed memory.
  slots.onSkuDetailsResult = [this, name = std::string(40, 'x')](const std::string&) {
    slots.onSkuDetailsResult = [this](const std::string&) { heard.push_back("second"); };
    heard.push_back(name);  // the running callback has outlived its slot
  };
  Deliver("OnSkuDetailsResult", "1");
  // The callback assigned during the first answer is gone when this one arrives, so "second" is
  // not heard. A follow-up request has to be made after the callback returns.
  Deliver("OnSkuDetailsResult", "2");
  EXPECT_THAT(heard, ElementsAre(std::string(40, 'x')));
}

TEST_F(NimbraReceiverTest, APassSurvivesFailuresAndRunsWhatIsQueuedMeanwhile) {
  slots.onAdClosed = [](const std::string&) { throw std::runtime_error("dropped"); };
  // An empty task must be passed over without stopping the tasks behind it.
  NimbraReceiver::CallInMainThread(nullptr);
  NimbraReceiver::CallInMainThread([this] {
    // These forty join the queue while it is being worked through, so the loop over it must
    // survive its growth. They still run within the same Deliver.
    for (int i = 0; i < 40; ++i) NimbraReceiver::CallInMainThread([this] { heard.push_back("queued"); });
  });
  Deliver("OnAdClosed", "{}");
  EXPECT_THAT(heard, SizeIs(40));
  // A callback that throws keeps its slot, unlike a one-time callback that returns, so a later
  // message can still be answered. The extra frame then shows that no queued task runs twice.
  EXPECT_TRUE(slots.onAdClosed);
  RunFrames();
  EXPECT_THAT(heard, SizeIs(40));
}

TEST_F(NimbraReceiverTest, SlotsGetSecretsWholeAndTheLogDoesNot) {
  const std::string payload = R"({"token":"hush-0001","androidSignature":"hush-0002","iosReceipt":"hush-0003"})";
  slots.onPurchaseResult = [this](const std::string& json) { heard.push_back(json); };
  Deliver("OnPurchaseResult", payload);
  EXPECT_THAT(heard, ElementsAre(payload));
  // Masking leaves the last four characters, so "hush-0002" is logged as "****0002", while the
  // slot above received the payload unchanged.
  EXPECT_THAT(Logged(), AllOf(Contains(HasSubstr("****0002")), Each(Not(HasSubstr("hush")))));
}

TEST_F(NimbraReceiverTest, CoversHideTheWholeScreenOrTheBottomBanner) {
  Display::SetWindowSize(90, 170);
  Graphics::OnPass(DrawPass::Interface).Subscribe([](Painter& painter) {
    painter.Fill(Display::Bounds(), Color::White());
  });
  // Counts black rows upwards from the bottom, looking at the last column. The interface pass
  // paints everything white, so black can only come from a cover. The height test must come first,
  // or a fully black frame would be read past its top.
  const auto blackRows = [] {
    const Bitmap frame = Graphics::Capture();
    int rows = 0;
    while (rows < frame.height && frame.At(frame.width - 1, frame.height - 1 - rows).r == 0) ++rows;
    return rows;
  };
  NimbraReceiver::bannerBox = NimbraReceiver::kTopBanner;
  EXPECT_EQ(blackRows(), 0);
  NimbraReceiver::bannerBox = NimbraReceiver::kBottomBanner;
  EXPECT_EQ(blackRows(), 13);
  // The bottom banner is still set here, and the full cover takes in its 13 rows too: all 170 rows
  // are black.
  NimbraReceiver::fullscreenBox = true;
  EXPECT_EQ(blackRows(), 170);
}

}  // namespace
}  // namespace Nimbra
