// The plug-in's messages, through the receiver to every facade that reads them. Each line of the input is one message:
// its name, then after a space its text, which is mostly JSON. A line with no space is a message with no text.
// Every input starts from the same state: the ads and the shop ready, no ad up, the player signed out and no request
// waiting, which is also what each input must be able to return to. No secret of a message that is JSON may reach the
// log or the plug-in, where the analytics error events go.
#include <algorithm>
#include <cctype>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/json.h"
#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/runtime/application.h"
#include "fuzz/fuzz_support.h"
#include "game/services/bridge/ad.h"
#include "game/services/bridge/ad_builder.h"
#include "game/services/bridge/billing.h"
#include "game/services/bridge/game_analytics.h"
#include "game/services/bridge/game_analytics_builder.h"
#include "game/services/bridge/game_services.h"
#include "game/services/bridge/general_analytics.h"
#include "game/services/bridge/nimbra_receiver.h"
#include "support/fake_plugin.h"
#include "support/plugin_requests.h"

namespace {

using namespace Nimbra;

constexpr double kFrame = 1.0 / 60;

std::shared_ptr<FakePlugin>& Plugin() {
  static std::shared_ptr<FakePlugin> plugin;
  return plugin;
}

// What the input's messages and the game make of them: every line logged, and every call made to the plug-in.
struct Seen {
  std::mutex mutex;
  std::vector<std::string> lines;

  void Add(std::string line) {
    const std::lock_guard lock(mutex);
    lines.push_back(std::move(line));
  }
  std::vector<std::string> Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(lines, {});
  }
};

Seen& TheSeen() {
  static Seen& seen = *new Seen;
  return seen;
}

// The oracle's own rule, wider than the masking's list of words: a key holds a secret when its letters and digits, in
// lower case, hold a fragment of a secret's name, unless it is one of the game's own keys that only look like one.
// Where the masking lacks a word that the rule finds, a message with that key finds it. Counts are left to the length
// of what is checked: a count of the game's is far shorter than the shortest secret that is looked for.
bool IsSecretKey(std::string_view key) {
  std::string letters;
  for (const char c : key) {
    if (std::isalnum(static_cast<unsigned char>(c))) letters += static_cast<char>(std::tolower(c));
  }
  constexpr std::string_view kFragments[] = {"secret",  "token", "pass", "pwd",     "auth",   "cred", "cookie",
                                             "session", "sign",  "key",  "receipt", "bearer", "jwt"};
  constexpr std::string_view kGameKeys[] = {"key",    "goldkey",  "silverkey",    "publickeyurl",  "iospublickeyurl",
                                            "signin", "design",   "author",       "tokens",        "tokencount",
                                            "keys",   "keycount", "goldkeycount", "silverkeycount"};
  if (std::ranges::find(kGameKeys, letters) != std::end(kGameKeys)) return false;
  return std::ranges::any_of(kFragments, [&](std::string_view part) { return letters.find(part) != letters.npos; });
}

// The secrets of a message, and the message with each of them left out. A text that is JSON is a message too.
void FindSecrets(const Json& json, bool secret, std::vector<std::string>& secrets, std::string& rest) {
  if (json.IsObject()) {
    for (const auto& [key, value] : json.Members()) {
      rest += key + " ";
      FindSecrets(value, secret || IsSecretKey(key), secrets, rest);
    }
  } else if (json.IsArray()) {
    for (const Json& item : json.Items()) FindSecrets(item, secret, secrets, rest);
  } else if (json.IsText() || json.IsNumber()) {
    const std::string text = json.IsText() ? json.AsText() : json.Dump();
    if (secret) {
      secrets.push_back(text);
    } else {
      rest += text + " ";
    }
    if (const std::optional<Json> inner = json.IsText() ? Json::TryParse(text) : std::nullopt) {
      FindSecrets(*inner, secret, secrets, rest);
    }
  }
}

// What the game says of its own accord, which a secret may happen to hold.
std::string& OwnWords() {
  static std::string& words = *new std::string;
  return words;
}

// What of each secret must not be seen: all but the end that a masked one shows, when it is long enough to be told
// apart from what the game says of its own, and is said nowhere else in the input.
void CheckMasking(std::string_view input, const std::vector<std::string>& seen) {
  constexpr size_t kShown = 8;  // four characters of UTF-8 at most
  constexpr size_t kShortest = 8;
  std::vector<std::string> secrets;
  std::string rest;
  for (const std::string& line : Strings::Split(input, '\n')) {
    const size_t space = line.find(' ');
    rest += line.substr(0, space) + " ";
    if (space == std::string::npos) continue;
    if (const std::optional<Json> message = Json::TryParse(line.substr(space + 1))) {
      FindSecrets(*message, false, secrets, rest);
    } else {
      rest += line + " ";  // unchecked, so anything in it may be seen
    }
  }
  for (const std::string& secret : secrets) {
    if (secret.size() < kShown + kShortest) continue;
    const std::string hidden = secret.substr(0, secret.size() - kShown);
    if (rest.find(hidden) != rest.npos || OwnWords().find(hidden) != std::string::npos) continue;
    for (const std::string& line : seen) {
      if (line.find(hidden) != line.npos) throw std::logic_error("a secret went out unmasked: " + line);
    }
  }
}

void Deliver(std::string_view input) {
  for (const std::string& line : Strings::Split(input, '\n')) {
    const size_t space = line.find(' ');
    if (space == std::string_view::npos) {
      FakePlugin::Send(line);
    } else {
      FakePlugin::Send(line.substr(0, space), line.substr(space + 1));
    }
  }
  Application::RunFrame(kFrame);
  Application::RunFrame(kFrame);
}

// Answers what is still open as a plug-in that gives up would, and drops the callbacks of this input, so that none of
// them hears the next. Then the game must run again as before any ad or purchase.
void Settle() {
  CallbackSlots& slots = NimbraReceiver::Slots();
  if (const CallbackSlots::Text close = std::exchange(slots.onAdClosed, nullptr)) {
    close(R"({"displayed":"false","reward_earned":"false"})");
  }
  if (const CallbackSlots::Text purchase = std::exchange(slots.onPurchaseResult, nullptr)) {
    purchase(R"({"status":"failed"})");
  }
  if (slots.onGameServiceSignInResult) slots.onGameServiceSignInResult(false);
  const auto drop = [](auto&... slot) { ((slot = nullptr), ...); };
  drop(slots.onRemoteConfigFetched, slots.onRemoteConfigFailed, slots.onGameServicePlayerInfoResult,
       slots.onGameServiceServerSideResult, slots.onGameServiceSaveResult, slots.onGameServiceLoadData,
       slots.onRateAppResult, slots.onSkuDetailsResult, slots.onPurchaseHistoryResult,
       slots.onConsumeOrAcknowledgeResult, slots.onRequestConsentInfoUpdateResult, slots.onConsentFormDismissed,
       slots.onRestorePurchasesSuccess, slots.onFcmTokenReceived, slots.onFcmMessageReceived,
       slots.onATTAuthorizationResult);
  NimbraReceiver::bannerBox = NimbraReceiver::kNoBanner;
  Application::RunFrame(kFrame);
  // The stand-in writes down every request, which would otherwise pile up.
  for (std::string& call : Plugin()->TakeCalls()) TheSeen().Add(std::move(call));

  if (Time::Scale() != 1) throw std::logic_error("the game stays slowed after its ads have closed");
  if (Audio::Paused()) throw std::logic_error("the sound stays paused after the ads have closed");
  if (NimbraReceiver::fullscreenBox)
    throw std::logic_error("the screen stays covered after the ads and the shop have answered");
  if (!Ad::IsInitialized() || Billing::IsNotInitialized())
    throw std::logic_error("a message made the ads or the shop forget they started");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzzing::Start();
  Plugin() = FakePlugin::Install();
  NimbraReceiver::OnInitialize();
  GameServices::Initialize([](bool) {});
  GeneralAnalytics::Initialize();
  Ad::Initialize({}, [] {});
  Log::Listen([](const Log::Entry& entry) { TheSeen().Add(std::string(entry.text)); });
  Billing::Initialize([](bool) {});
  GameAnalytics::Initialize(GameAnalytics::Builder(), nullptr);
  Deliver("OnAdInitialized\nOnGameAnalyticsInitialized\nOnBillingInitializationResult {\"success\":\"true\"}");
  AskThePluginEverything();
  Settle();
  for (const std::string& line : TheSeen().Take()) OwnWords() += line + "\n";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AskThePluginEverything();
  const std::string input = Fuzzing::Text(data, size);
  TheSeen().Take();
  Deliver(input);
  Settle();
  CheckMasking(input, TheSeen().Take());
  return 0;
}
