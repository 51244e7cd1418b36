/*
 * Polls for save trouble late in the frame, and shows, rewords or withdraws the banner when the
 * localized text differs from the one last shown. `shown` carries that state from frame to frame.
 * While a notice stands, `Place` runs each frame to open the rows and move the spot; on withdrawal
 * the rows close at once, but the banner stays active for the time that hiding takes.
 */
#include "game/ui/ui_storage_notice.h"

#include "engine/assets/assets.h"
#include "engine/canvas/layout_rect.h"
#include "engine/canvas/text.h"
#include "engine/core/time.h"
#include "game/framework/localization/local_kit.h"
#include "game/framework/states/game_manager.h"
#include "game/framework/states/ui_show_hide.h"
#include "game/framework/storage/save_trouble.h"
#include "game/ui/ui_notice_row.h"

namespace Varrow {
namespace {

using namespace Quorvel;

constexpr std::string_view kTemplate = "Ui/storage_notice";
constexpr float kRowGap = 8;  // layout units kept free above and below the banner in a row made for it

std::string_view KeyOf(SaveTrouble::Cause cause) {
  switch (cause) {
    case SaveTrouble::Cause::NoSpace:
      return "save_failed_no_space";
    case SaveTrouble::Cause::NoPermission:
      return "save_failed_no_permission";
    case SaveTrouble::Cause::Other:
      break;
  }
  return "save_failed_other";
}

}  // namespace

void UiStorageNotice::Initialize() {
  const Template<UiStorageNotice> source = Assets::LoadTemplate<UiStorageNotice>(std::string(kTemplate));
  if (!source) return Log::Error("The storage notice's template \"{}\" is missing", kTemplate);
  const Ref<Canvas> canvas = GameManager::GetCanvas();
  Clone(source, canvas ? canvas->GetNode() : nullptr);
}

void UiStorageNotice::Describe(Fields& fields) {
  fields("spot", spot).Required();
  fields("banner", banner).Required();
  fields("uiText", uiText).Required();
}

void UiStorageNotice::OnCreate() {
  banner->SetActive(false);
  clearSpot = ClearSpot(spot, banner->Get<UiShowHide>());
}

void UiStorageNotice::OnLateUpdate() {
  const std::optional<SaveTrouble::Cause> cause = SaveTrouble::Current();
  std::string text = cause ? Localization::LocalKit::Get(KeyOf(*cause)) : std::string();
  // Comes before the early return below: once withdrawn, both texts are empty and equal, so a
  // later check would never be reached.
  if (goneAt >= 0 && Time::Real() >= goneAt) {
    goneAt = -1;
    banner->SetActive(false);
  }
  if (text == shown) {
    if (!shown.empty()) Place(false);
    return;
  }

  if (text.empty()) {
    Log::Info("[Notice] Withdrawn");
    goneAt = Time::Real() + UiShowHide::HideAll(banner);
  } else {
    Log::Info("[Notice] Shown: {}", text);
    // Trouble that returns while the banner is hiding cancels the pending switch-off, which would
    // otherwise take the new notice away.
    goneAt = -1;
    uiText->SetText(text);
    if (shown.empty()) {
      banner->SetActive(true);
      UiShowHide::ShowAll(banner);
    }
  }
  shown = std::move(text);
  if (shown.empty()) UiNoticeRow::OpenAll(0);
  if (!shown.empty()) Place(true);
}

void UiStorageNotice::Place(bool now) {
  // Screens that are full of words to the top make the banner a row of their own; each new one opens as it comes.
  const Ref<UiShowHide> part = banner->Get<UiShowHide>();
  // Turns layout units into screen pixels: a spot 100 units high that covers 300 pixels gives 8 *
  // 3 = 24. A spot without height counts as scale 1, which avoids a division by zero.
  const float gap = kRowGap * (spot->Height() > 0 ? spot->ScreenRect().Height() / spot->Height() : 1);
  const std::optional<float> top = UiNoticeRow::OpenAll(part ? part->ShownScreenRect().Height() + 2 * gap : 0);
  // Screen y grows upwards, so this is one gap below the row's top edge.
  clearSpot.SetHome(top ? std::optional<float>(*top - gap) : std::nullopt);
  clearSpot.Update(now);
}

}  // namespace Varrow
