/*
 * Runs a test screen for the service bridges: a column of feature buttons, a panel of controls
 * cloned from samples, and a list of reported lines. Choosing a feature stores its panel function
 * in testModule; Redraw empties the panel and runs that function again, so a panel is always
 * described from the current state. Label and Action also record their caption functions in
 * captions, which OnUpdate asks again at intervals. Results go to Report, which feeds both the log
 * and the screen. Callbacks that may answer late test a Ref to the component first, while the
 * impression subscriptions use a bare this and are removed in OnDestroyed.
 */
#include "game/debug/sample/sample_test.h"

#include <fmt/format.h>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_rect.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/render/sprite.h"
#include "game/framework/localization/local_text.h"
#include "game/services/bridge/ad.h"
#include "game/services/bridge/ad_builder.h"
#include "game/services/bridge/ad_records.h"
#include "game/services/bridge/app_tracking_transparency.h"
#include "game/services/bridge/billing.h"
#include "game/services/bridge/game_analytics.h"
#include "game/services/bridge/game_analytics_builder.h"
#include "game/services/bridge/game_services.h"
#include "game/services/bridge/general_analytics.h"
#include "game/services/bridge/google_ump.h"
#include "game/services/bridge/push_notification.h"
#include "game/services/bridge/secrets.h"
#include "game/services/bridge/utils.h"

namespace Nimbra {
namespace {

constexpr std::string_view kTest = "[Test]";
constexpr std::string_view kStore = "GooglePlay";
// Report drops the oldest line once there are more than this.
constexpr size_t kAnswersKept = 14;
constexpr float kRefreshInterval = 0.25f;  // seconds between asking the states that captions show
constexpr float kLineHeight = 28;          // of a caption line, in layout units
constexpr float kButtonPadding = 40;
// Characters of a purchase token that its button shows; a shorter token is shown whole.
constexpr size_t kTokenShown = 12;

// Sample units of the form the ad network publishes for tests: a publisher prefix, a 16-digit test publisher, a slash
// and a 10-digit unit. These are placeholders, and load nothing on a phone.
constexpr std::string_view kBannerUnit = "sample-pub-0000000000000000/0000000001";
constexpr std::string_view kInterstitialUnit = "sample-pub-0000000000000000/0000000002";
constexpr std::string_view kRewardedUnit = "sample-pub-0000000000000000/0000000003";
constexpr std::string_view kRewardedInterstitialUnit = "sample-pub-0000000000000000/0000000004";
constexpr std::string_view kAppOpenUnit = "sample-pub-0000000000000000/0000000005";

// A build gets its products and its analytics keys from the settings store, so that none is committed.
constexpr std::string_view kSkusKey = "SampleTest.skus";
constexpr std::string_view kGameKeyKey = "SampleTest.gameKey";
constexpr std::string_view kSecretKeyKey = "SampleTest.secretKey";

// Formatting a bool directly with fmt would give lower-case "true" and "false".
std::string Flag(bool value) { return value ? "True" : "False"; }

// Joins the providers bit by bit through their integer values, so that one analytics call can
// address several. An empty list gives 0.
GeneralAnalytics::Provider Providers(std::initializer_list<GeneralAnalytics::Provider> providers) {
  int flags = 0;
  for (const GeneralAnalytics::Provider provider : providers) flags |= static_cast<int>(provider);
  return static_cast<GeneralAnalytics::Provider>(flags);
}

// Counts breaks plus one: "a\nb" gives 2, and an empty text still gives 1, so a control keeps the
// height of at least one line.
int LineCount(const std::string& text) { return 1 + static_cast<int>(std::ranges::count(text, '\n')); }

}  // namespace

void SampleTest::Describe(Fields& fields) {
  fields("buttonSample", buttonSample).Required();
  fields("labelSample", labelSample).Required();
  fields("features", features).Required();
  fields("chosenSprite", chosenSprite).Required();
  fields("panel", panel).Required();
  fields("answerSample", answerSample).Required();
  fields("answerHint", answerHint).Required();
  // The products and the two keys are starting values; ReadSettings replaces those for which the
  // settings store has an entry.
  fields("skus", marketModel.skus);
  fields("gameKey", gameAnalytics.gameKey);
  fields("secretKey", gameAnalytics.secretKey);
}

void SampleTest::OnStart() {
  Device::Get().KeepScreenAwake(true);
  // A message can come at any moment, so the callback tests its Ref before use. The body is masked
  // here because Report writes what it gets unchanged.
  PushNotification::SetMessageReceivedCallback([self = Ref(this)](const PushNotification::Message& message) {
    if (self) self->Report(fmt::format("{0} New push received: {1}", kTest, Secrets::MaskJson(message.ToString())));
  });
  // Has to come before BuildFeatures, which may show an extra panel at once, and before the
  // billing panel makes its buttons from the product list.
  ReadSettings();
  // The three samples serve only as templates from here on. They are switched off, so whoever
  // clones one has to activate the clone.
  buttonSample->SetActive(false);
  labelSample->SetActive(false);
  answerSample->SetActive(false);
  // The sample's own sprite is kept as the look of a button that is not chosen; MarkChosen puts it
  // back when the choice moves on.
  featureSprite = buttonSample->GetNode()->Get<Image>()->GetSprite();
  BuildFeatures();
}

void SampleTest::OnDestroyed() {
  // InitializeAds adds either no subscription or all three, in this order, so the index tells
  // which event a handle belongs to. Their callbacks hold a bare this and would run on a dead
  // component if they stayed subscribed.
  if (impressions.size() == 3) {
    Ad::OnAdMobImpressionRevenue().Unsubscribe(impressions[0]);
    Ad::OnAppLovinMaxImpressionRevenue().Unsubscribe(impressions[1]);
    Ad::OnLevelPlayImpressionRevenue().Unsubscribe(impressions[2]);
  }
}

// An entry in the store wins over the value the component was described with; a missing entry
// leaves that value as it is.
void SampleTest::ReadSettings() {
  if (Settings::Has(kSkusKey)) {
    // A stored list replaces the old one whole and is not added to it. Blank items are dropped, so
    // "a, ,b" gives a and b, while a list of blanks alone leaves no products and the billing panel
    // shows no purchase buttons.
    marketModel.skus.clear();
    for (const std::string& sku : Strings::Split(Settings::GetString(kSkusKey), ',')) {
      const std::string trimmed = Strings::Trim(sku);
      if (!trimmed.empty()) marketModel.skus.push_back(trimmed);
    }
  }
  if (Settings::Has(kGameKeyKey)) gameAnalytics.gameKey = Settings::GetString(kGameKeyKey);
  if (Settings::Has(kSecretKeyKey)) gameAnalytics.secretKey = Settings::GetString(kSecretKeyKey);
}

void SampleTest::OnUpdate() {
  refreshTimer += Time::UnscaledDelta();
  if (refreshTimer < kRefreshInterval) return;
  // Starting again from 0 drops the surplus, so a long frame causes one refresh and not several.
  // With frames of 0.1 seconds the captions refresh on every third frame, after 0.3 seconds.
  refreshTimer = 0;
  for (const Caption& caption : captions) {
    // Each caption function runs again here, so it should be cheap and change nothing. Only the
    // text is renewed: the height stays as set when the control was built, and a caption should
    // keep its number of lines.
    if (caption.label) caption.label->SetText(caption.text());
  }
}

void SampleTest::OnApplicationPause(bool paused) {
  Report(fmt::format("OnApplicationPause: {0}", Flag(paused)));
  // The ad belongs to the return to the foreground, so going into pause ends here, as does a
  // return while the switch in the ad panel is off.
  if (paused || !appOpenAdEnabled) return;
  if (Ad::AppOpen::IsLoaded()) {
    Ad::AppOpen::Show({}, "app_open");
  } else {
    Report("AppOpen ad is not loaded yet!");
  }
}

// Puts a line in the log and at the top of the screen list exactly as given, so callers have to
// mask tokens and other secrets before they call.
void SampleTest::Report(const std::string& line) {
  // The line is passed as an argument and not as the format, since reported JSON contains braces
  // that the formatter would otherwise read as placeholders.
  Log::Info("{}", line);
  answerHint->SetActive(false);
  // This list and answerLines grow at the front and shrink at the back together, so the same index
  // means the same line in both. The size check below looks at this one only and relies on that.
  answers.push_front(line);
  const Ref<Quorvel::Localization::LocalText> label = Clone(answerSample, answerSample->GetNode()->Parent());
  label->SetActive(true);
  label->SetText(line);
  label->GetNode()->SetSiblingIndex(0);  // the newest on top
  answerLines.push_front(label->GetNode());
  if (answers.size() > kAnswersKept) {
    answers.pop_back();
    // The fifteenth line pushes out the first. The node is tested because it may already be gone,
    // but its entry is removed in either case to keep the two lists equally long.
    if (answerLines.back()) answerLines.back()->DestroyImmediately();
    answerLines.pop_back();
  }
}

// The two columns.

void SampleTest::BuildFeatures() {
  // Each entry pairs a caption with the function that fills the panel. A new feature needs a line
  // here and its panel function; the button, its name and its click follow from the loop.
  const std::pair<std::string, Panel> entries[]{
      {"Ad", [this] { AdPanel(); }},
      {"Billing", [this] { BillingPanel(); }},
      {"General Analytics", [this] { GeneralAnalyticsPanel(); }},
      {"Game Analytics", [this] { GameAnalyticsPanel(); }},
      {"Game Services", [this] { GameServicesPanel(); }},
      {"Google Ump", [this] { ConsentPanel(); }},
      {"App Tracking Transparency", [this] { TrackingPanel(); }},
      {"Utils", [this] { UtilsPanel(); }},
      {"Push Notification", [this] { PushPanel(); }},
  };
  for (const auto& [caption, show] : entries) {
    const Ref<Button> button = Clone(buttonSample, features);
    button->SetActive(true);
    // The caption gives the node name: "General Analytics" becomes "general_analytics_feature".
    // The ending keeps it apart from the action buttons, whose names are made the same way without
    // it.
    button->GetNode()->SetName(Strings::Replace(Strings::ToLower(caption), " ", "_") + "_feature");
    button->GetNode()->GetInChildren<Quorvel::Localization::LocalText>()->SetText(caption);
    // Captured by name: clang before 16 cannot capture a structured binding.
    button->onClick.Subscribe(this, [this, show = show, button] {
      MarkChosen(button);
      Show(show);
    });
    // MarkChosen goes through this list, so a button left out of it would never change its look.
    featureButtons.push_back(button);
  }
  // An optional hook that may supply one more panel. If it returns one, that panel is shown at
  // once with no feature button marked; if the hook or its result is empty, the panel is left
  // alone until a feature is chosen.
  if (additionals) {
    if (Panel extra = additionals()) Show(std::move(extra));
  }
}

void SampleTest::MarkChosen(const Ref<Button>& chosen) {
  // Sets the sprite of each button anew instead of remembering the last choice, so exactly the
  // clicked one ends up marked.
  for (const Ref<Button>& button : featureButtons) {
    if (const Ref<Image> image = button->GetNode()->Get<Image>())
      image->SetSprite(button == chosen ? chosenSprite : featureSprite);
  }
}

void SampleTest::Show(Panel module) {
  // The function is stored and not just called, because Redraw has to be able to run it again when
  // a service answer changes what the panel should show.
  testModule = std::move(module);
  Redraw();
  // A new panel starts at its top. The scroll view is the content's grandparent, beyond the viewport.
  if (const Ref<ScrollView> scroll = panel->Parent()->Parent()->Get<ScrollView>()) {
    // Redraw does not set the position itself, so a rebuild after an answer does not jump to the
    // top through this line.
    scroll->SetNormalizedPosition(1);
  }
}

// Rebuilds the panel that is current now, which need not be the one whose call has just answered.
// A panel function must not call Redraw or Show directly, as that would recurse without end.
void SampleTest::Redraw() {
  // The entries point at labels that are about to be destroyed, and the panel function fills the
  // list afresh.
  captions.clear();
  // Runs from the last child to the first, because destroying a child at once moves the later ones
  // down an index and a forward loop would skip some.
  for (int i = panel->ChildCount() - 1; i >= 0; --i) panel->Child(i)->DestroyImmediately();
  if (testModule) testModule();
}

void SampleTest::Label(std::function<std::string()> text) {
  const Ref<Quorvel::Localization::LocalText> label = Clone(labelSample, panel);
  label->SetActive(true);
  label->SetText(text());
  // The height follows the number of lines: a caption of two lines gets 28 * 2 + 12 = 68 units.
  label->GetNode()->Get<LayoutRect>()->SetHeight(kLineHeight * static_cast<float>(LineCount(text())) + 12);
  // The function is moved only here, after its last call; moved earlier, it would be empty when
  // asked for the text.
  captions.push_back({label, std::move(text)});
}

void SampleTest::Label(const std::string& text) {
  // A fixed text is wrapped as a function that returns it, so it passes through the same list and
  // refresh as a changing one.
  Label([text] { return text; });
}

void SampleTest::Action(std::function<std::string()> caption, std::function<void()> action) {
  const Ref<Button> button = Clone(buttonSample, panel);
  button->SetActive(true);
  // The caption is asked once, so that name, height and first text agree even if the state behind
  // it changes meanwhile. Name and height then stay: a button built as "enable_appopen_ad" keeps
  // that name after its caption turns to "Disable", until the next redraw.
  const std::string first = caption();
  // Scripts find a control by its first words, as a tester reads them.
  button->GetNode()->SetName(Strings::Replace(Strings::ToLower(first.substr(0, first.find('\n'))), " ", "_"));
  // A caption of two lines gives 28 * 2 + 40 = 96 units.
  button->GetNode()->Get<LayoutRect>()->SetHeight(kLineHeight * static_cast<float>(LineCount(first)) + kButtonPadding);
  const Ref<Quorvel::Localization::LocalText> label =
      button->GetNode()->GetInChildren<Quorvel::Localization::LocalText>();
  label->SetText(first);
  button->onClick.Subscribe(this, std::move(action));
  captions.push_back({label, std::move(caption)});
}

void SampleTest::Action(const std::string& caption, std::function<void()> action) {
  Action([caption] { return caption; }, std::move(action));
}

// The panels.

void SampleTest::AdPanel() {
  // Given as a function, so the online state on screen follows changes without a redraw.
  Label([] { return fmt::format("{0} is online :{1}", "[Ad]", Flag(Ad::IsOnline())); });
  Action("Initialize", [this] { InitializeAds(); });
  // Until the ads are initialized the panel ends after its first button. The callback in
  // InitializeAds redraws it, and this test then lets the rest through.
  if (!Ad::IsInitialized()) return;

  // A view of a string literal, which lives as long as the program, so callbacks can keep a copy
  // after this function has returned.
  constexpr std::string_view kAd = "[Ad]";
  Action("Show Top Banner", [] { Ad::Banner::ShowAtTop("top"); });
  Action("Show Bottom Banner", [] { Ad::Banner::ShowAtBottom("bottom"); });
  Action("Hide Banner", [] { Ad::Banner::Hide(); });
  // The second line only informs: the click asks for the ad even while it says False, and the
  // callback then reports whether anything was displayed.
  Action([] { return fmt::format("Show Interstitial\nis ready: {0}", Flag(Ad::Interstitial::IsLoaded())); },
         [self = Ref(this), kAd] {
           Ad::Interstitial::Show(
               [self, kAd](bool displayed) {
                 if (self)
                   self->Report(fmt::format("{0} {1} Interstitial result displayed:{2}", kTest, kAd, Flag(displayed)));
               },
               "interstitial");
         });
  Action([] { return fmt::format("Show Rewarded is\nready: {0}", Flag(Ad::Rewarded::IsLoaded())); },
         [self = Ref(this), kAd] {
           // Being displayed and being rewarded are separate answers, as a user may close the ad
           // before earning the reward.
           Ad::Rewarded::Show(
               [self, kAd](bool displayed, bool rewarded) {
                 if (self) {
                   self->Report(fmt::format("{0} {1} Rewarded result displayed:{2} rewarded:{3}", kTest, kAd,
                                            Flag(displayed), Flag(rewarded)));
                 }
               },
               "rewarded", "");
         });
  Action(
      [] {
        return fmt::format("Show RewardedInterstitial is\nready: {0}", Flag(Ad::RewardedInterstitial::IsLoaded()));
      },
      [self = Ref(this), kAd] {
        Ad::RewardedInterstitial::Show(
            [self, kAd](bool displayed, bool rewarded) {
              if (self) {
                self->Report(fmt::format("{0} {1} RewardedInterstitial result displayed:{2} rewarded:{3}", kTest, kAd,
                                         Flag(displayed), Flag(rewarded)));
              }
            },
            "rewarded interstitial", "");
      });
  // Caption and action share appOpenAdEnabled, which OnApplicationPause reads too. The button
  // shows no ad itself; it decides whether the next return to the app does.
  Action([this] { return std::string(appOpenAdEnabled ? "Disable" : "Enable") + " AppOpen Ad"; },
         [this] {
           // Chosen before the flag is turned over, so the text names the new state: an enabled ad
           // is reported as disabled.
           const std::string what =
               appOpenAdEnabled ? "disabled and won't be shown."
                                : "enabled and will be shown when app returns to foreground.(If it's loaded by then)";
           appOpenAdEnabled = !appOpenAdEnabled;
           Report("[Test] [Ad] AppOpen ad is " + what + " ");
         });
  Action("Test AdMob Mediation", [] { Ad::OpenAdMobDebugger(); });
  Action("Test AppLovin Mediation", [] { Ad::OpenAppLovinMaxDebugger(); });
  Action("Test LevelPlay Mediation", [] { Ad::OpenLevelPlayDebugger(); });
  Action("Set LevelPlay SSV Data", [] {
    Ad::Rewarded::SetLevelPlayServerParameters({{"test_key", "test_value"}}, true);
  });
  Action("Get Android Ad ID", [this] { Report("[Test] [Ad] Android Ad ID: " + Ad::GetAndroidAdId()); });
}

void SampleTest::InitializeAds() {
  using Ad::Provider;
  Ad::Builder builder;
  // All five ad formats are given to AdMob, each with its own sample unit.
  builder.SetBanner(Provider::Admob, std::string(kBannerUnit), true)
      .SetInterstitial(Provider::Admob, std::string(kInterstitialUnit))
      .SetRewarded(Provider::Admob, std::string(kRewardedUnit))
      .SetRewardedInterstitial(Provider::Admob, std::string(kRewardedInterstitialUnit))
      .SetAppOpen(Provider::Admob, std::string(kAppOpenUnit));
  Ad::Initialize(builder, [self = Ref(this)] {
    if (!self) return;
    self->Report("[Ad] initialized.");
    self->Redraw();  // the rest of the ad panel appears now
  });
  // The button can be pressed again. Without this test each press would add three more
  // subscriptions, every impression would be reported several times, and the count of three that
  // OnDestroyed expects would no longer hold.
  if (!impressions.empty()) return;
  constexpr std::string_view kAd = "[Ad]";
  // The order of these three calls is the order in which OnDestroyed takes the handles back;
  // change both together.
  impressions.push_back(Ad::OnAdMobImpressionRevenue().Subscribe([this, kAd](const Ad::AdMobImpressionRevenue& e) {
    // An event that names neither a unit nor a network is ignored; one of the two is enough for a
    // report. The other two subscriptions apply the same test.
    if (e.adUnitId.empty() && e.networkName.empty()) return;
    Report(fmt::format(
        "{0} {1} OnAdMobImpressionRevenue: adType={2}, networkName={3}, adUnitId={4}, currencyCode={5}, precision={6}, "
        "revenue={7}, adMobSdkVersion={8}, responseId={9}",
        kTest, kAd, e.adType, e.networkName, e.adUnitId, e.currencyCode, EnumName(e.precision), e.revenue,
        e.adMobSdkVersion, e.responseId));
  }));
  impressions.push_back(
      Ad::OnAppLovinMaxImpressionRevenue().Subscribe([this, kAd](const Ad::AppLovinMaxImpressionRevenue& e) {
        if (e.adUnitId.empty() && e.networkName.empty()) return;
        Report(fmt::format(
            "{0} {1} OnAppLovinMaxImpressionRevenue: adType={2}, networkName={3}, adUnitId={4}, country={5}, "
            "precision={6}, creativeId={7}, revenue={8}, appLovinSdkVersion={9}, placement={10}",
            kTest, kAd, e.adType, e.networkName, e.adUnitId, e.country, e.precision, e.creativeId, e.revenue,
            e.appLovinSdkVersion, e.placement));
      }));
  impressions.push_back(
      Ad::OnLevelPlayImpressionRevenue().Subscribe([this, kAd](const Ad::LevelPlayImpressionRevenue& e) {
        if (e.adUnitId.empty() && e.networkName.empty()) return;
        Report(
            fmt::format("{0} {1} OnLevelPlayImpressionRevenue: adType={2}, networkName={3}, adUnitId={4}, country={5}, "
                        "precision={6}, creativeId={7}, revenue={8}, ironSourceSdkVersion={9}, placement={10}",
                        kTest, kAd, e.adType, e.networkName, e.adUnitId, e.country, e.precision, e.creativeId,
                        e.revenue, e.ironSourceSdkVersion, e.placement));
      }));
}

void SampleTest::KeepPurchased(const std::string& token) {
  // Blank tokens and tokens already held are ignored, so pressing "Get Purchases" twice does not
  // give a purchase two finish buttons.
  if (token.empty() || std::ranges::find(marketModel.purchased, token) != marketModel.purchased.end()) return;
  marketModel.purchased.push_back(token);
}

// Tokens and signatures reach the log masked, as everywhere in the game; the calls get them whole.
void SampleTest::BillingPanel() {
  constexpr std::string_view kBilling = "[Billing]";
  Label("[Test] [Billing] GooglePlay");
  Action("Initialize", [self = Ref(this), kBilling] {
    Billing::Initialize([self, kBilling](bool success) {
      if (self)
        self->Report(fmt::format("{0} {1} {2} initialization result:{3}", kTest, kBilling, kStore, Flag(success)));
    });
  });
  Action("Get Purchases", [self = Ref(this), kBilling] {
    Billing::GetPurchases([self, kBilling](bool success, const std::vector<Billing::History>& purchases) {
      if (!self) return;
      self->Report(fmt::format("{0} {1} {2} GetPurchases result:{3} count:{4}", kTest, kBilling, kStore, Flag(success),
                               purchases.size()));
      for (const Billing::History& purchase : purchases) {
        self->Report(fmt::format("{0} {1} {2} procudt: sku={3}, status={4}, androidSignature=\"{5}\"", kTest, kBilling,
                                 kStore, purchase.sku, EnumName(purchase.status),
                                 Secrets::Mask(purchase.androidSignature)));
        // Only a completed purchase is kept for finishing; those in another state are just
        // reported.
        if (purchase.status == Billing::PurchaseStatus::Purchased) self->KeepPurchased(purchase.token);
      }
      // Comes after the loop, so the panel is rebuilt once with the finish buttons of all the
      // tokens found.
      self->Redraw();
    });
  });
  Action("Get Sku Details", [self = Ref(this), kBilling] {
    // The products asked for are those in the model at the moment of the click.
    Billing::GetSkuDetails(
        [self, kBilling](bool success, const std::vector<Billing::Detail>& details) {
          if (!self) return;
          self->Report(fmt::format("{0} {1} {2} GetSkuDetails success:{3}, count:{4}", kTest, kBilling, kStore,
                                   Flag(success), details.size()));
          for (const Billing::Detail& detail : details) {
            self->Report(fmt::format(
                "{0} {1} {2} procudt: sku={3}, title={4}, desc={5}, formatted price={6}, currency={7}, price value={8}",
                kTest, kBilling, kStore, detail.sku, detail.title, detail.description, detail.priceFormatted,
                detail.priceCurrency, detail.priceAmount));
          }
        },
        self->marketModel.skus);
  });
  // One finish button for each held token. The action keeps its own copy of the token, as the list
  // may change before the click or the answer.
  for (const std::string& token : marketModel.purchased) {
    if (token.empty()) continue;
    Action("ConsumeOrAcknowledge\nOrFinishTransaction\ntoken:" + token.substr(0, kTokenShown) + "...",
           [self = Ref(this), token, kBilling] {
             Billing::FinishPurchase(
                 token,
                 [self, token, kBilling](bool success, const std::string& finished) {
                   if (!self) return;
                   self->Report(fmt::format("{0} {1} {2} Finish result:{3} token:{4}", kTest, kBilling, kStore,
                                            Flag(success), Secrets::Mask(finished)));
                   // The token goes only after a success, so a failed attempt keeps its button and
                   // can be repeated. It must go before the redraw, or the button would be built
                   // again.
                   if (success) std::erase(self->marketModel.purchased, token);
                   self->Redraw();
                 },
                 true);
           });
  }
  for (const std::string& sku : marketModel.skus) {
    // The node name comes from the first line alone, so all of these buttons are called "purchase"
    // and only the caption tells the products apart.
    Action("Purchase\n" + sku, [self = Ref(this), sku, kBilling] {
      Billing::StartPurchase(
          sku,
          [self, kBilling](Billing::PurchaseStatus status, const Billing::PurchaseResult& result) {
            if (!self) return;
            self->Report(fmt::format(
                "{0} {1} {2} Purchase result:{3} status:{4} token:\"{5}\" failureReason: {6} errorCode: {7}", kTest,
                kBilling, kStore, Flag(status == Billing::PurchaseStatus::Purchased), EnumName(status),
                Secrets::Mask(result.token), result.failureReason, result.errorCode));
            // Kept before the redraw below, so that the finish button for this purchase appears at
            // once.
            if (status == Billing::PurchaseStatus::Purchased) self->KeepPurchased(result.token);
            self->Redraw();
          },
          "test_accountId_" + sku, "test_profileId_" + sku, false, false);
    });
  }
}

void SampleTest::GeneralAnalyticsPanel() {
  using GeneralAnalytics::Provider;
  // Two provider sets, copied into the actions: the user property goes to Firebase and Yandex,
  // events and revenue to Appsflyer as well.
  const Provider two = Providers({Provider::Firebase, Provider::Yandex});
  const Provider three = Providers({Provider::Firebase, Provider::Yandex, Provider::Appsflyer});
  Label("General Analytics");
  Action("Initialize", [] { GeneralAnalytics::Initialize(); });
  Action("Set User Property", [two] { GeneralAnalytics::SetUserProperty(two, "tester", "yes"); });
  Action("Log Event", [three] { GeneralAnalytics::LogEvent(three, "test_event"); });
  Action("Log Event With Params", [three] {
    GeneralAnalytics::LogEvent(
        three, "test_event",
        TextPairs{{"test_param1", "test_value1"}, {"test_param2", "test_value2"}, {"test_param3", "test_value3"}});
  });
  Action("Track Revenue", [three] { GeneralAnalytics::TrackRevenue(three, "test_revenue", 1, "USD"); });
  Action("Remote Config Set Interval", [] { GeneralAnalytics::RemoteConfig::SetMinimumFetchInterval(300); });
  Action("Remote Config Fetch", [self = Ref(this)] {
    // Takes one callback for success and one for failure; each tests the Ref for itself, as either
    // may come after the component is gone.
    GeneralAnalytics::RemoteConfig::Fetch(
        [self](const std::string& keys) {
          if (self)
            self->Report("[Test] [GeneralAnalytics] Remote Config fetched. Keys:[" + Secrets::MaskJson(keys) + "]");
        },
        [self] {
          if (self) self->Report("[Test] [GeneralAnalytics] Remote Config fetch FAILED!");
        });
  });
  Action("Remote Config Get", [this] {
    const std::string key = "midgame_interstitial_interval";
    // The default is spelled as a string_view because C++ prefers turning a bare literal into a
    // bool over converting it to a class type, should overloads offer both.
    Report("[Test] [GeneralAnalytics] Remote Config get value for key (" + key +
           ") is:" + Secrets::MaskJson(GeneralAnalytics::RemoteConfig::Get(key, std::string_view("default_value"))));
  });
  Action("Get AppsFlyer UID",
         [this] { Report("[Test] [GeneralAnalytics] AppsFlyer UID: " + GeneralAnalytics::GetAppsFlyerUID()); });
  Action("Get Tenjin Installation ID", [this] {
    Report("[Test] [GeneralAnalytics] Tenjin Installation ID: " + GeneralAnalytics::GetTenjinInstallationId());
  });
}

void SampleTest::GameAnalyticsPanel() {
  namespace GA = GameAnalytics;
  Label("Game Analytics");
  Action("Initialize", [self = Ref(this)] {
    // The keys are read at the click, so they are the ones ReadSettings left in place.
    GA::Builder builder(self->gameAnalytics.gameKey, self->gameAnalytics.secretKey);
    // The buttons below send values from these lists, such as "tester", "group1", "Archer",
    // "stone" and "shop". Keep both in step, because GameAnalytics accepts only dimensions,
    // currencies and item types that were declared at initialization.
    builder.SetUserId("test_user_id")
        .ConfigureResourceCurrencies({"stone"})
        .ConfigureItemTypes({"shop"})
        .ConfigureCustomDimensions01({"tester", "player"})
        .ConfigureCustomDimensions02({"group1", "group2"})
        .ConfigureCustomDimensions03({"Warrior", "Archer"});
    GA::Initialize(std::move(builder), [self] {
      if (self) self->Report("[Test] [GameAnalytics] initialized.");
    });
  });
  Action("Set Custom Dimension01", [] { GA::SetCustomDimension01("tester"); });
  Action("Set Custom Dimension02", [] { GA::SetCustomDimension02("group1"); });
  Action("Set Custom Dimension03", [] { GA::SetCustomDimension03("Archer"); });
  Action("Business Event", [] { GA::AddBusinessEvent("USD", 1, "shop", "stone_pack", "shop_01"); });
  Action("Business Event + Receipt", [] {
    GA::AddBusinessEventWithReceipt("USD", 1, "shop", "stone_pack", "shop_01", "test_receipt", "google_play",
                                    "test_signature");
  });
  Action("Resource Event",
         [] { GA::AddResourceEvent(GA::ResourceFlowType::Source, "stone", 125, "shop", "stone_pack"); });
  Action("Progression Event",
         [] { GA::AddProgressionEvent(GA::ProgressionStatus::Start, "world_0", "zone_1", "boos_2"); });
  Action("Progression Event + Score",
         [] { GA::AddProgressionEventWithScore(GA::ProgressionStatus::Start, "world_0", "zone_1", "boos_2", 20); });
  Action("Design Event", [] { GA::AddDesignEvent("test_event"); });
  Action("Design Event + Value", [] { GA::AddDesignEventWithValue("test_event", 1.5f); });
  Action("Error Event", [] { GA::AddErrorEvent(GA::ErrorSeverity::Error, "test error message"); });
  Action("Ad Event", [] {
    GA::AddAdEvent(GA::AdAction::Clicked, GA::AdType::RewardedVideo, Ad::GetProviderName(Ad::Provider::Admob),
                   "test_placement");
  });
  Action("Subscribe Ad Events", [] { GA::SubscribeAdEventTracking(); });
  Action("Subscribe AdMob\nImpressions", [] { GA::SubscribeAdMobImpressions(); });
  Action("Subscribe Max\nImpressions", [] { GA::SubscribeMaxImpressions(); });
  Action("Subscribe LevelPlay\nImpressions", [] { GA::SubscribeIronSourceImpressions(); });
  // This button and the next two send made-up impressions directly, so no ad has to be shown for
  // them.
  Action("Impression\nAdMob Event", [] {
    GA::AddImpressionAdMobEvent("test_unit_id", "banner", "US", AdMobImpressionPrecision::Estimated, "SampleNetwork", 0,
                                "1.2.3");
  });
  Action("Impression\nMax Event", [] {
    GA::AddImpressionMaxEvent("test_unit_id", "interstitial", "AppLovin", "US", "win", "test_creative_id", 0, "2.3.4");
  });
  Action("Impression\nLevelPlay Event", [] {
    GA::AddImpressionIronSourceEvent("test_unit_id", "rewarded", "ironsource", "US", "win", "test_creative_id", 0,
                                     "BID", "3.4.5");
  });
  Action("Is RemoteConfigs Ready", [this] {
    Report(fmt::format("{0} {1} IsRemoteConfigsReady result:{2}", kTest, "[GameAnalytics]",
                       Flag(GA::IsRemoteConfigsReady())));
  });
  Action("Remote Configs Get", [this] {
    Report("[Test] [GameAnalytics] Remote Config Get result:" +
           Secrets::MaskJson(GA::GetRemoteConfigsValueAsString("test_key", "default value")));
  });
  Action("AB Testing Id", [this] { Report("[Test] [GameAnalytics] GetABTestingId result:" + GA::GetABTestingId()); });
  Action("AB Variant Id",
         [this] { Report("[Test] [GameAnalytics] GetABTestingVariantId result:" + GA::GetABTestingVariantId()); });
}

void SampleTest::GameServicesPanel() {
  constexpr std::string_view kService = "[GameService]";
  // The sign-in state is asked again at each refresh. The caption has two lines from the start, so
  // its height fits whatever the state.
  Label([] { return fmt::format("Game Services\nIsSignedIn:{0}", Flag(GameServices::IsSignedIn())); });
  Action("Initialize", [self = Ref(this), kService] {
    GameServices::Initialize([self, kService](bool success) {
      if (self) self->Report(fmt::format("{0} {1} signin result... success:{2}", kTest, kService, Flag(success)));
    });
  });
  // Takes no callback here; the outcome shows in the label above.
  Action("Signin", [] { GameServices::SignIn(); });
  Action("GetPlayerInfo", [self = Ref(this), kService] {
    GameServices::GetPlayerInfo([self, kService](const GameServices::PlayerInfo& info) {
      // Only the success flag is reported, so the player's data reaches neither the log nor the
      // screen. The server-side parameters below are handled alike.
      if (self) {
        self->Report(fmt::format("{0} {1} GetPlayerInfo result... success:{2}", kTest, kService, Flag(info.success)));
      }
    });
  });
  Action("GetServerSideParams", [self = Ref(this), kService] {
    GameServices::GetServerSideParams([self, kService](const GameServices::ServerSideParams& params) {
      if (self) {
        self->Report(
            fmt::format("{0} {1} GetServerSideParams result... success:{2}", kTest, kService, Flag(params.success)));
      }
    });
  });
  Action("Save", [self = Ref(this), kService] {
    // Save and Load use the same file name, so a load after a successful save should bring back
    // this JSON.
    GameServices::Save("test_filename", "{\"test_data\":123456}", "", [self, kService](bool success) {
      if (self) self->Report(fmt::format("{0} {1} save result:{2}", kTest, kService, Flag(success)));
    });
  });
  Action("Load", [self = Ref(this)] {
    GameServices::Load("test_filename", [self](const std::string& data) {
      if (self) self->Report("[Test] [GameService] load result:" + Secrets::MaskJson(data));
    });
  });
}

void SampleTest::ConsentPanel() {
  constexpr std::string_view kUmp = "[GoogleUmp]";
  // Makes the callback for the three consent calls, so each report names its call:
  // answer("ShowPrivacyOptionsForm") reports "[Test] [GoogleUmp] ShowPrivacyOptionsForm result:"
  // and the results. The name is copied into a string that the callback owns, as the view it came
  // from may not last until the answer.
  const auto answer = [self = Ref(this), kUmp](std::string_view what) {
    return [self, kUmp, what = std::string(what)](const GoogleUmp::ConsentResults& results) {
      if (self) self->Report(fmt::format("{0} {1} {2} result:{3}", kTest, kUmp, what, results.ToString()));
    };
  };
  Label("Google Ump");
  Action("Can Request Ads", [this, kUmp] {
    Report(fmt::format("{0} {1} CanRequestAds:{2}", kTest, kUmp, Flag(GoogleUmp::CanRequestAds())));
  });
  Action("Is Privacy Options\nRequired", [this, kUmp] {
    Report(
        fmt::format("{0} {1} IsPrivacyOptionsRequired:{2}", kTest, kUmp, Flag(GoogleUmp::IsPrivacyOptionsRequired())));
  });
  // The action copies the callback maker, because this function has long returned when the button
  // is pressed.
  Action("Request Consent\nInfo Update", [answer] {
    GoogleUmp::RequestConsentInfoUpdate(answer("RequestConsentInfoUpdate"), GoogleUmp::DebugGeography::Disabled, {},
                                        false);
  });
  Action("Load And Show\nConsent Form\nIf Required",
         [answer] { GoogleUmp::LoadAndShowConsentFormIfRequired(answer("LoadAndShowConsentFormIfRequired")); });
  Action("Show Privacy\nOptions Form",
         [answer] { GoogleUmp::ShowPrivacyOptionsForm(answer("ShowPrivacyOptionsForm")); });
  Action("Reset Consent\nInformation", [] { GoogleUmp::ResetConsentInformation(); });
}

void SampleTest::TrackingPanel() {
  constexpr std::string_view kTracking = "[AppTrackingTransparency]";
  Label("App Tracking Transparency");
  // Reads the current status at once, while the button below asks for authorization and reports
  // when the callback comes.
  Action("Get Tracking\nAuthorization Status", [this, kTracking] {
    Report(fmt::format("{0} {1} GetTrackingAuthorizationStatus:{2}", kTest, kTracking,
                       EnumName(AppTrackingTransparency::GetTrackingAuthorizationStatus())));
  });
  Action("Request Tracking\nAuthorization", [self = Ref(this), kTracking] {
    AppTrackingTransparency::RequestTrackingAuthorization(
        [self, kTracking](AppTrackingTransparency::AuthorizationStatus status) {
          if (self) {
            self->Report(
                fmt::format("{0} {1} RequestTrackingAuthorization result:{2}", kTest, kTracking, EnumName(status)));
          }
        });
  });
}

void SampleTest::UtilsPanel() {
  Label("Utils");
  Action("Show RateUs", [self = Ref(this)] {
    Utils::ShowRateUs([self](bool result) {
      if (self) self->Report(fmt::format("{0} {1} ShowRateUs result:{2}", kTest, "[Utils]", Flag(result)));
    });
  });
  // Takes no callback, so nothing is reported for it.
  Action("Share Text", [] { Utils::ShareText("This is a simple text to share!"); });
}

// The push token is a secret like the purchase tokens, and is logged masked.
void SampleTest::PushPanel() {
  // Received messages need no button here: the callback set in OnStart reports them whichever
  // panel is shown.
  Label("Push Notification");
  Action("Get Token", [self = Ref(this)] {
    // The answer may come after the panel has been replaced, so the callback relies on the Ref
    // alone and not on the button that was pressed.
    PushNotification::GetToken([self](const std::string& token) {
      if (self) self->Report("[Test] [PushNotification] GetToken result:" + Secrets::Mask(token));
    });
  });
}

}  // namespace Nimbra
