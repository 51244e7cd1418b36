/*
 * Ties the notification record to named fields and makes sure that the four built-in events have
 * something to say.
 */
#include "game/data/config/notifications.h"

#include "engine/assets/fields.h"
#include "engine/assets/problems.h"

namespace Model {

void Notifications::Item::Describe(Fields& fields) {
  fields("mode", mode);
  fields("delaySeconds", delaySeconds);
  fields("texts", texts);
}

void Notifications::Describe(Fields& fields) {
  fields("notifications", notifications);
  fields("items", items);
  fields("dailyRewardNotif", dailyRewardNotif);
  fields("gemFreeNotif", gemFreeNotif);
  fields("coinFreeNotif", coinFreeNotif);
  fields("patrolReachedMaxNotif", patrolReachedMaxNotif);
}

void Notifications::Check(Problems& problems) const {
  // Stops at the first event without a text, so several empty ones give a single report. The
  // general `items` list is not looked at.
  for (const Item* event : {&dailyRewardNotif, &gemFreeNotif, &coinFreeNotif, &patrolReachedMaxNotif}) {
    if (event->texts.empty()) return problems.Report("each of the four events needs a text");
  }
}

}  // namespace Model
