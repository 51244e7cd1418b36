/*
 * Runs a counter from 0 to 100 once at the start, which follows no real progress, and picks each
 * frame between the ordinary cover and the update notice. The update button opens a page and then
 * asks the application to quit.
 */
#include "game/screens/boot/popup_loading.h"

#include "engine/canvas/button.h"
#include "engine/runtime/application.h"
#include "game/framework/device/social_and_sharing.h"
#include "game/framework/states/ui_show_hide.h"
#include "game/screens/boot/loading.h"
#include "game/ui/counters/ui_text_number_counter.h"

namespace Varrow {

void Popup_Loading::Describe(Fields& fields) {
  fields("progressTest", progressTest).Required();
  fields("defaultObject", defaultObject).Required();
  fields("updateObject", updateObject).Required();
  fields("updateButton", updateButton).Required();
}

void Popup_Loading::OnStart() {
  updateButton->onClick.Subscribe(this, [] {
    Quorvel::SocialAndSharing::OpenPage();
    Application::RequestQuit();
  });
  Quorvel::UiShowHide::ShowAll(GetNode());
  Run(CountUp());
}

Routine Popup_Loading::CountUp() {
  progressTest->SetNumberImmediate(0);
  co_await NextFrame();
  progressTest->SetNumber(100);
}

// Asked anew each frame, since the remote configuration is read only after the cover has opened.
void Popup_Loading::OnUpdate() {
  const bool forced = Loading::DemandedUpdate() == Loading::Update::Force;
  updateObject->SetActive(forced);
  defaultObject->SetActive(!forced);
  // Popups opened later join the same parent, so the cover moves back to the end to stay over
  // them.
  GetNode()->SetAsLastSibling();
}

}  // namespace Varrow
