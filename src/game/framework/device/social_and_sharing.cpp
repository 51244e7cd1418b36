/*
 * Builds requests for other apps and starts them. The sharing functions and RateUs chain the steps
 * of IntentClass, each of which changes the same intent and returns the object, and nothing leaves
 * the game until Start. The store page, Telegram and e-mail need no such request and are opened as
 * plain URLs.
 */
#include "game/framework/device/social_and_sharing.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/platform/device.h"
#include "game/framework/ext/common_ex_texts.h"

namespace Quorvel::SocialAndSharing {
namespace {

constexpr std::string_view kStorePackage = "com.android.vending";
constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=";
constexpr const char* kStoreAppLink = "market://details?id=";
constexpr const char* kTelegramLink = "https://t.me/";
constexpr int kShortestAddress = 5;

}  // namespace

IntentClass& IntentClass::SetText(std::string_view message, std::string_view title) {
  intent.action = Intents::Action::Send;
  // An empty title leaves the extra out instead of sending an empty one.
  if (!title.empty()) intent.extras[Intents::Extra::Title] = title;
  intent.extras[Intents::Extra::Text] = message;
  intent.type = "text/plain";
  return *this;
}

IntentClass& IntentClass::SetImage(std::string_view uri) {
  intent.action = Intents::Action::Send;
  intent.extras[Intents::Extra::Stream] = uri;
  // Replaces the type that SetText set but keeps its extras, so text and image travel together.
  // SetText must come first; called afterwards, it would turn the type back to plain text.
  intent.type = "image/*";
  return *this;
}

IntentClass& IntentClass::SetView(std::string_view package, std::string_view uri) {
  return SetTarget(Intents::Action::View, package, uri);
}

IntentClass& IntentClass::SetEdit(std::string_view package, std::string_view uri) {
  Log::Info("RateUs: {} {}", package, uri);
  return SetTarget(Intents::Action::Edit, package, uri);
}

IntentClass& IntentClass::SetTarget(Intents::Action action, std::string_view package, std::string_view uri) {
  intent.action = action;
  intent.data = uri;
  // "com.android.vending" pins the request to that app, while an empty name leaves
  // `intent.package` as it was.
  if (Strings::Contains(package, ".")) intent.package = package;
  return *this;
}

void IntentClass::Start() const { Intents::Get().Start(intent); }

void ShareText(std::string_view message, std::string_view title) { IntentClass().SetText(message, title).Start(); }

void ShareTextAndImageFile(std::string_view message, std::string_view title, std::string_view filePath) {
  ShareTextAndImageUrl(message, title, fmt::format("file://{}", filePath));
}

void ShareTextAndImageUrl(std::string_view message, std::string_view title, std::string_view imageUri) {
  IntentClass().SetText(message, title).SetImage(imageUri).Start();
}

void OpenPage() { Intents::Get().OpenUrl(kStorePage + AppInfo::Get().identifier); }
void RateUs() { IntentClass().SetView(kStorePackage, kStoreAppLink + AppInfo::Get().identifier).Start(); }
void OpenTelegram(std::string_view userName) { Intents::Get().OpenUrl(kTelegramLink + std::string(userName)); }

void SendEmail(std::string_view address, std::string_view subject, std::string_view body) {
  if (Utf8::Length(address) < kShortestAddress) return;
  // Subject and body are escaped because a bare '&' in them would end the field early.
  Intents::Get().OpenUrl(
      fmt::format("mailto:{}?subject={}&body={}", address, CommonEx::EscapeURL(subject), CommonEx::EscapeURL(body)));
}

}  // namespace Quorvel::SocialAndSharing
