#pragma once

#include <functional>
#include <string>
#include <string_view>

class Fields;

// The consent forms. A call that fails is logged, and answers false or a result that holds the failure's message.
namespace Nimbra::GoogleUmp {

enum class DebugGeography { Disabled = 0, Eea = 1, Other = 2 };

struct ConsentResults {
  void Describe(Fields& fields);
  std::string ToString() const;

  bool success = false;
  int error_code = 0;
  std::string error_message;
};

using Callback = std::function<void(const ConsentResults&)>;

void RequestConsentInfoUpdate(Callback callback, DebugGeography geography = DebugGeography::Disabled,
                              std::string_view testDeviceHashedId = {}, bool tagForUnderAgeOfConsent = false);
void LoadAndShowConsentFormIfRequired(Callback callback);
void ShowPrivacyOptionsForm(Callback callback);
void ResetConsentInformation();
bool CanRequestAds();
bool IsPrivacyOptionsRequired();

}  // namespace Nimbra::GoogleUmp
