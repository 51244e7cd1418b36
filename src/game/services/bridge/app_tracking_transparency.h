#pragma once

#include <functional>

// Whether the player allows tracking. Only some phones ask; on this one the answer is always yes.
namespace Nimbra::AppTrackingTransparency {

enum class AuthorizationStatus { Unknown = 0, NotDetermined = 1, Restricted = 2, Denied = 3, Authorized = 4 };

// The callback runs in the receiver's next pass, and again for each later answer.
void RequestTrackingAuthorization(std::function<void(AuthorizationStatus)> callback);
AuthorizationStatus GetTrackingAuthorizationStatus();

}  // namespace Nimbra::AppTrackingTransparency
