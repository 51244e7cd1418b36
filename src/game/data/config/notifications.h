#pragma once

#include <string>
#include <vector>

class Fields;
class Problems;

namespace Model {

// The local notifications. Remote configuration may send this record as JSON.
struct Notifications {
  struct Item {
    enum class Mode { QuitDelay = 0, DailyDelay = 1 };

    void Describe(Fields& fields);

    Mode mode = Mode::QuitDelay;
    int delaySeconds = 86400;
    std::vector<std::string> texts;  // used in turn: "title|message", or a string-table key for such a text
  };

  void Describe(Fields& fields);
  void Check(Problems& problems) const;

  int notifications = 0;  // a remote record counts only when this is above 0
  std::vector<Item> items;
  Item dailyRewardNotif;
  Item gemFreeNotif;
  Item coinFreeNotif;
  Item patrolReachedMaxNotif;
};

}  // namespace Model
