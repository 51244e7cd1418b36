#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "game/profile/records/profile_model.h"

namespace Varrow {

struct DateTimeProfileModel : ProfileModel<DateTimeProfileModel> {
  void Transfer(RecordLayout& layout);

  // The day's midnight. Fields that make no date count as a new record's.
  ::DateTime DateTime() const;
  void Set(::DateTime moment);
  std::string ToString() const;

  int32_t year = 2000;
  int32_t month = 1;
  int32_t day = 1;
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;
};

}  // namespace Varrow
