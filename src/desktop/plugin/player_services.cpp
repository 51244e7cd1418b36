/*
 * Answers for sign-in, cloud saves, consent, push tokens, rating and sharing. Saves and consent
 * are read from the host's folder when their objects are made, and a change is written to disk
 * before it is taken into memory. The other features keep nothing, and the host can make each
 * answer a failure.
 */
#include "desktop/plugin/player_services.h"

#include "desktop/plugin/plugin_files.h"
#include "engine/core/date_time.h"

namespace Plugin {
namespace {

constexpr std::string_view kSavesFile = "cloud.json";
constexpr std::string_view kConsentFile = "consent.json";

}  // namespace

PlayServices::PlayServices(std::shared_ptr<Host> shared)
    : Feature(std::move(shared), "PlayServices"), saves(ReadRecord<decltype(saves)>(host->File(kSavesFile))) {
  // Either method signs in, and each call sets the state afresh, so a later failure also signs the
  // player out.
  for (const char* method : {"initialize", "signIn"}) {
    Command(method, "", [this](Arguments) {
      signedIn = !host->Fails("OnSignInResult");
      host->Answer("OnSignInResult", Word(signedIn));
    });
  }
  Command("getPlayerInfo", "", [this](Arguments) {
    AnswerSignedIn("OnPlayerInfoResult", Json::Object{{"playerId", "sandbox-player"}, {"displayName", "Courier"}});
  });
  Command("getServerSideParams", "", [this](Arguments) {
    // Ticks since the Unix epoch are divided down to whole milliseconds.
    const int64_t now = (Calendar::Now() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
    AnswerSignedIn("OnServerSideParamsResult", Json::Object{{"androidAuthCode", "sandbox-auth-code"},
                                                            {"iosPublicKeyUrl", ""},
                                                            {"iosSignature", ""},
                                                            {"iosSalt", ""},
                                                            {"iosTimestamp", now}});
  });
  // The second argument, the save's data, is masked in the record. The third is accepted but not
  // used.
  Command("save", "sSs", [this](Arguments arguments) {
    // The order matters: nothing is written while signed out or when the answer is set to fail.
    const bool saved = signedIn && !host->Fails("OnSaveResult") && Save(arguments.Text(0), arguments.Text(1));
    host->Answer("OnSaveResult", Word(saved));
  });
  Command("load", "s", [this](Arguments arguments) {
    const auto save = saves.find(arguments.Text(0));
    const bool found = signedIn && !host->Fails("OnLoadResult") && save != saves.end();
    // An empty text stands for signed out, failed and unknown name alike, and a save that is
    // itself empty looks the same.
    host->Answer("OnLoadResult", found ? save->second : "");
  });
}

// The record is taken by value so that success can be added to it. On failure its fields are
// dropped first, leaving success as the only one.
void PlayServices::AnswerSignedIn(const std::string& message, Json record) const {
  const bool success = signedIn && !host->Fails(message);
  if (!success) record = Json();
  record.Set("success", success);
  host->Answer(message, record.Dump());
}

// Works on a copy, so if the file cannot be written the saves in memory stay as they were and load
// does not offer what was never stored.
bool PlayServices::Save(const std::string& name, const std::string& data) {
  std::map<std::string, std::string> changed = saves;
  changed[name] = data;
  if (!WriteJson(host->File(kSavesFile), ToJson(changed))) return false;
  saves = std::move(changed);
  return true;
}

void ConsentManager::Consent::Describe(Fields& fields) {
  fields("updated", updated);
  fields("formRequired", formRequired);
  fields("formShown", formShown);
}

ConsentManager::ConsentManager(std::shared_ptr<Host> shared)
    : Feature(std::move(shared), "ConsentManager"), consent(ReadRecord<Consent>(host->File(kConsentFile))) {
  Command("requestConsentInfoUpdate", "ssb", [this](Arguments arguments) {
    // Only "eea" as the first argument makes the form required. Whether it has been shown is
    // carried over from before.
    Change("OnRequestConsentInfoUpdateResult", {true, arguments.Text(0) == "eea", consent.formShown});
  });
  for (const char* method : {"loadAndShowConsentFormIfRequired", "showPrivacyOptionsForm"}) {
    Command(method, "", [this](Arguments) {
      // Shown becomes true only if a form was required; otherwise the dismissal is still answered,
      // with nothing shown.
      Change("OnConsentFormDismissed", {consent.updated, consent.formRequired, consent.formRequired});
    });
  }
  // After "eea" the flags are updated and required but not shown, so the answer is no until the
  // form has been dismissed. For another region it is yes straight after the update, and before
  // any update it is no.
  Query("canRequestAds", "",
        [this](Arguments) { return consent.updated && (consent.formShown || !consent.formRequired); });
  Query("isPrivacyOptionsRequired", "", [this](Arguments) { return consent.formRequired; });
  // Goes back to the defaults in memory and on disk, without a message.
  Command("resetConsentInformation", "", [this](Arguments) {
    consent = {};
    WriteJson(host->File(kConsentFile), ToJson(consent));
  });
}

// The new state counts only once it is on disk. If the host fails the message or the write fails,
// the old consent stays and the answer carries error code 1.
void ConsentManager::Change(const std::string& message, const Consent& changed) {
  const bool success = !host->Fails(message) && WriteJson(host->File(kConsentFile), ToJson(changed));
  if (success) consent = changed;
  const Json answer = Json::Object{{"success", success},
                                   {"error_code", success ? 0 : 1},
                                   {"error_message", success ? "" : "consent is unavailable"}};
  host->Answer(message, answer.Dump());
}

FirebaseMessaging::FirebaseMessaging(std::shared_ptr<Host> shared) : Feature(std::move(shared), "FirebaseMessaging") {
  Command("getToken", "", [this](Arguments) {
    const bool success = !host->Fails("OnFcmTokenReceived");
    // Success is the text "true" or "false" here, not a JSON boolean as in the consent answers.
    const Json answer = Json::Object{{"success", Word(success)}, {"token", success ? "sandbox-push-token" : ""}};
    host->Answer("OnFcmTokenReceived", answer.Dump());
  });
}

RateApp::RateApp(std::shared_ptr<Host> shared) : Feature(std::move(shared), "RateApp") {
  Command("show", "", [this](Arguments) { host->Answer("OnRateAppResult", Word(!host->Fails("OnRateAppResult"))); });
}

Sharing::Sharing(std::shared_ptr<Host> shared) : Feature(std::move(shared), "Sharing") {
  Command("shareText", "s");
  Command("shareFile", "ss");
}

}  // namespace Plugin
