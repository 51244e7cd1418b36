/*
 * Fires one request after another at the billing, ad, game service, consent, tracking,
 * notification, remote config and rating facades, with empty callbacks. It does not itself wait
 * for replies; a test that uses FakePlugin has to send them, since that plug-in sends none of its
 * own accord.
 */
#include "support/plugin_requests.h"

#include "game/services/bridge/ad.h"
#include "game/services/bridge/app_tracking_transparency.h"
#include "game/services/bridge/billing.h"
#include "game/services/bridge/game_services.h"
#include "game/services/bridge/general_analytics.h"
#include "game/services/bridge/google_ump.h"
#include "game/services/bridge/push_notification.h"
#include "game/services/bridge/utils.h"

void AskThePluginEverything() {
  using namespace Nimbra;
  // The callbacks here capture nothing, so a reply that comes after this function has returned
  // touches none of its locals.
  Billing::Initialize([](bool) {});
  Billing::StartPurchase("gems_1", [](Billing::PurchaseStatus, const Billing::PurchaseResult&) {});
  Billing::FinishPurchase(
      "token", [](bool, const std::string&) {}, true);
  Billing::GetSkuDetails([](bool, const std::vector<Billing::Detail>&) {}, {"gems_1", "no_ads"});
  Billing::GetPurchases([](bool, const std::vector<Billing::History>&) {});
  Ad::Rewarded::Show([](bool, bool) {}, "fuzz");
  Ad::RewardedInterstitial::Show([](bool, bool) {}, "fuzz");
  Ad::Interstitial::Show([](bool) {}, "fuzz");
  Ad::AppOpen::Show([](bool) {}, "fuzz");
  GameServices::GetPlayerInfo([](const GameServices::PlayerInfo&) {});
  GameServices::GetServerSideParams([](const GameServices::ServerSideParams&) {});
  GameServices::Save("slot", "data", "fuzz", [](bool) {});
  GameServices::Load("slot", [](const std::string&) {});
  GoogleUmp::RequestConsentInfoUpdate([](const GoogleUmp::ConsentResults&) {});
  GoogleUmp::LoadAndShowConsentFormIfRequired([](const GoogleUmp::ConsentResults&) {});
  AppTrackingTransparency::RequestTrackingAuthorization([](AppTrackingTransparency::AuthorizationStatus) {});
  PushNotification::GetToken([](const std::string&) {});
  PushNotification::SetMessageReceivedCallback([](const PushNotification::Message&) {});
  GeneralAnalytics::RemoteConfig::Fetch([](const std::string&) {}, [] {});
  Utils::ShowRateUs([](bool) {});
}
