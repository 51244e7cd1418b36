#pragma once

#include <functional>
#include <string>

#include "engine/assets/fields.h"

// The stand-in's own small JSON files. A failure is a warning: the game must run without them.
namespace Plugin {

// Does not call `read` for a missing file. A file that is there but cannot be read, or that `read` refuses, is kept:
// the next WriteJson to it first renames it to "<path>.damaged" (or ".damaged2", ...), and fails if it cannot.
void ReadJson(const std::string& path, const std::function<void(const Json&)>& read);
bool WriteJson(const std::string& path, const Json& json);

// All of the file, or else a new record.
template <class Record>
Record ReadRecord(const std::string& path) {
  Record whole;
  ReadJson(path, [&](const Json& json) {
    Record record;
    FromJson(json, record);
    whole = std::move(record);
  });
  return whole;
}

}  // namespace Plugin
