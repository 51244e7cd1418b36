#pragma once

#include <string>
#include <string_view>

#include "engine/platform/intents.h"

// Hands things over to other apps of the device. Nothing is reported back.
namespace Quorvel::SocialAndSharing {

void ShareText(std::string_view message, std::string_view title = {});
void ShareTextAndImageFile(std::string_view message, std::string_view title, std::string_view filePath);
void ShareTextAndImageUrl(std::string_view message, std::string_view title, std::string_view imageUri);

void OpenPage();  // the game's store page, in the browser
void RateUs();    // the same in the store's app
void OpenTelegram(std::string_view userName);
void SendEmail(std::string_view address, std::string_view subject, std::string_view body);

// One request, filled step by step and then started.
class IntentClass {
 public:
  IntentClass& SetText(std::string_view message, std::string_view title);
  IntentClass& SetImage(std::string_view uri);
  // A `package` without a dot leaves the choice of app to the device.
  IntentClass& SetView(std::string_view package, std::string_view uri);
  IntentClass& SetEdit(std::string_view package, std::string_view uri);
  void Start() const;

 private:
  IntentClass& SetTarget(Intents::Action action, std::string_view package, std::string_view uri);

  Intents::Intent intent;
};

}  // namespace Quorvel::SocialAndSharing
