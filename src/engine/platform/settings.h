#pragma once

#include <string>
#include <string_view>

// The key-value store. A key holds one value of one type; asked for as another type, it gives the fallback.
// Changes are saved at the end of the frame. Main thread only.
namespace Settings {

// Replaces the values by those of the file, one flat JSON object, and saves there from now on. Until then they live in
// memory. A damaged file is logged, kept aside as "<path>.damaged" (FileKeeping) and counts as empty; so does an
// unreadable one, which is then left alone, as is a damaged one that cannot be kept. A value that is no integer, float
// or text is left out, and the file is copied to "<path>.damaged" before it is written without it.
void Open(std::string path);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);  // one that is not finite is logged and refused
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

// Starts the write now, if anything changed or the last write failed.
void Save();
// For the end of each frame. A failed write is tried again once a second of real time, until one succeeds; only the
// first failure and the success after it are logged (FileKeeping::Write).
void SaveChanges();
// The errno value of the last write's failure, or 0 when it succeeded (or there was none).
int SaveError();

}  // namespace Settings
