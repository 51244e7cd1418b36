/*
 * Lets the player pick a star rating, reports it when the popup closes and asks for a store review
 * if it is high enough. The rating lives in RateUs, which stores it in Settings, so the popup
 * keeps no copy and redraws its stars from there.
 */
#include "game/screens/settings/popup_rate_us.h"

#include "engine/canvas/button.h"
#include "game/framework/ext/button_ex.h"
#include "game/screens/settings/rate_us.h"
#include "game/services/bridge/utils.h"
#include "game/services/logic/analytics.h"

namespace Varrow {
namespace {

// Inclusive: three stars still lead to the review.
constexpr int kFewestStarsForReview = 3;

}  // namespace

void Popup_RateUs::Describe(Fields& fields) {
  fields("stars", stars).Required();
  fields("closeButton", closeButton).Required();
  fields("sendButton", sendButton).Required();
}

void Popup_RateUs::Expose(Methods& methods) {
  // Keeps the methods the base class exposes.
  GameState::Expose(methods);
  // Makes SetRate callable by name with the star's number.
  methods("SetRate", [this](int value) { SetRate(value); });
}

void Popup_RateUs::SetRate(int value) {
  RateUs::SetCurrentRate(value);
  // Sending becomes possible only after a first choice.
  sendButton->SetActive(true);
  Quorvel::ButtonEx::SetText(closeButton, "LATER");
  UpdateStars();
}

void Popup_RateUs::Back() {
  GameState::Back();
  // Reports 0 if the player leaves without choosing.
  Zyl::Analytics::Design::RateUs(RateUs::CurrentRate());
}

void Popup_RateUs::OnStart() {
  // Clears the stored rating of an earlier visit, which would otherwise light its stars.
  RateUs::SetCurrentRate(0);
  UpdateStars();
  closeButton->onClick.Subscribe(this, [this] { Back(); });
  sendButton->SetActive(false);
  sendButton->onClick.Subscribe(this, [this] { Send(); });
}

void Popup_RateUs::UpdateStars() {
  // A rating of 3 lights indexes 0, 1 and 2.
  for (int index = 0; index < std::ssize(stars); ++index) stars[index]->SetActive(index < RateUs::CurrentRate());
}

void Popup_RateUs::Send() {
  // Closes and reports first, so low ratings are counted as well.
  Back();
  if (RateUs::CurrentRate() < kFewestStarsForReview) return;
  Nimbra::Utils::ShowRateUs([](bool success) { Log::Info("{}", Format("Show RateUs : {0}", success)); });
}

}  // namespace Varrow
