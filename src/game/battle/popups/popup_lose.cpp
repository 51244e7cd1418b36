#include "game/battle/popups/popup_lose.h"

#include "engine/core/date_time.h"
#include "engine/scene/scene.h"
#include "game/data/info/game_info.h"
#include "game/framework/localization/local_text.h"
#include "game/profile/profile.h"

namespace Menus::Popup_EndGame {
namespace {

std::string MinutesAndSeconds(double seconds) { return TimeSpan::FromSeconds(seconds).ToString("mm':'ss"); }

}  // namespace

void Popup_Lose::Describe(Fields& fields) {
  ResultPopup::Describe(fields);
  fields("newRecordPanel", newRecordPanel).Required();
  fields("timeText", timeText).Required();
  fields("bestTimeText", bestTimeText).Required();
}

Ref<Popup_Lose> Popup_Lose::Setup(std::function<void()> closed) {
  // The seconds that the record was given, so that a new record never shows a second more than the time beside it.
  timeText->SetText(MinutesAndSeconds(Varrow::GameInfo::SurvivedSeconds()));
  bestTimeText->SetText("Best:" + MinutesAndSeconds(Profile::HeadChapterRecordTime().value));
  newRecordPanel->SetActive(Varrow::GameInfo::newRecord);
  ShowResult(std::move(closed), ppm);
  return this;
}

}  // namespace Menus::Popup_EndGame
