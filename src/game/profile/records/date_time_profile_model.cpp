/*
 * Saves a moment as six separate numbers. Reading it back as a date gives the day alone, and the
 * time of day shows only in the text form.
 */
#include "game/profile/records/date_time_profile_model.h"

#include "game/profile/records/record_layout.h"

namespace Varrow {

void DateTimeProfileModel::Transfer(RecordLayout& layout) {
  layout("year", year);
  layout("month", month);
  layout("day", day);
  layout("hour", hour);
  layout("minute", minute);
  layout("second", second);
}

// An impossible date such as 2023/2/30 gives 1 January 2000: a new record's own fields are valid,
// so the nested call ends there.
DateTime DateTimeProfileModel::DateTime() const {
  return ::DateTime::IsValid(year, month, day) ? ::DateTime(year, month, day) : DateTimeProfileModel().DateTime();
}

void DateTimeProfileModel::Set(::DateTime moment) {
  year = moment.Year();
  month = moment.Month();
  day = moment.Day();
  hour = moment.Hour();
  minute = moment.Minute();
  second = moment.Second();
}

std::string DateTimeProfileModel::ToString() const {
  return fmt::format("date: {0}/{1}/{2} time: {3}:{4}:{5}", year, month, day, hour, minute, second);
}

}  // namespace Varrow
