/*
 * Lays a file of JSON changes over the saved profile. The action waits for the loader, quits the
 * game, rewrites the save file and ends the process, in that order, so that the game's own saving
 * on the way out cannot undo the changes.
 */
#include "game/profile/profile.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "driver/driver.h"
#include "driver/lines/lines.h"
#include "engine/assets/fields.h"
#include "engine/platform/files.h"
#include "game/framework/runtime/loader.h"

namespace Lines {
namespace {

constexpr double kLongestLoad = 30;

// Records ignore the keys they lack, which would hide a misspelt one.
void RequireKnownFields(const Json& changes, const Json& record, const std::string& place) {
  // Only objects are walked, so names inside a list are not checked. For {"a": {"b": 1}} with b
  // unknown, the error names /a/b.
  if (!changes.IsObject() || !record.IsObject()) return;
  for (const auto& [key, value] : changes.Members()) {
    if (!record.Find(key)) throw JsonError(fmt::format("the profile has no field {}/{}", place, key));
    RequireKnownFields(value, record[key], place + "/" + key);
  }
}

void LayOverSavedRecord(const std::filesystem::path& changesFile) {
  std::ostringstream text;
  text << std::ifstream(changesFile).rdbuf();
  const Json changes = Json::Parse(text.str());

  const std::string saveFile = fmt::format("{}/{}", Files::DataFolder(), Profile::kFileName);
  Varrow::Database record;
  record.Decode(Files::Read(saveFile).bytes);
  // This comes before the changes are applied and written, so a misspelt key leaves the save file
  // as it was.
  RequireKnownFields(changes, ToJson(record), "");
  FromJson(changes, record);
  if (const Files::Outcome written = Files::Write(saveFile, record.Encode()); !written) throw LineError(written.error);
}

}  // namespace

Action LayProfile(Arguments& arguments) {
  return [file = arguments.InputFile()](Driver& driver) {
    // As a script's first line, it starts from what a new player is given.
    driver.RunUntil([] { return Quorvel::Loader::IsDone(); }, kLongestLoad);
    driver.QuitGame();
    try {
      LayOverSavedRecord(file);
    } catch (const std::exception& error) {
      // Whichever step failed, the error names the file of changes.
      throw LineError(fmt::format("{}: {}", file.string(), error.what()));
    }
    driver.EndProcess(0);
  };
}

}  // namespace Lines
