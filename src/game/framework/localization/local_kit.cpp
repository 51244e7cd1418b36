/*
 * Holds the texts by key, with one text per language index, along with the current language and
 * reading direction. Load merges the tables from all files under LocalKit into one static state,
 * which Get then reads. The setters with one argument change either that state or the saved
 * settings; the SetLanguageIndex with two changes both and then notifies LocalText.
 */
#include "game/framework/localization/local_kit.h"

#include "engine/platform/settings.h"
#include "engine/scene/scene.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/storage/resource_files.h"

namespace Quorvel::Localization {
namespace {

constexpr std::string_view kIndexSetting = "LocalKit.Index";
constexpr std::string_view kRtlSetting = "LocalKit.Rtl";

struct State {
  // The transparent comparison lets `find` and `contains` take a string_view without building a
  // string.
  std::map<std::string, std::vector<std::string>, std::less<>> strings;
  int languageIndex = 0;
  bool isRtl = false;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

void StringTable::Describe(Fields& fields) { fields.Others(strings); }

void StringTable::Check(Problems& problems) const {
  for (const auto& [key, texts] : strings) problems.At(key).Require(!texts.empty(), "needs a text");
}

void LocalKit::Load() {
  State& state = TheState();
  // Assigning a whole new state also empties `strings`, so keys from an earlier Load do not
  // linger.
  state = {.languageIndex = SavedLanguageIndex(), .isRtl = SavedLanguageRtl()};
  for (const auto& file : ResourceFiles::FindAll("LocalKit", /*subfolders=*/true)) {
    const Shared<StringTable> table = Assets::Load<StringTable>(file.path);
    if (!table) {
      Log::Error("{} is no StringTable", file.path);
      continue;
    }
    // A key found in several files takes all its texts from the last one read; the lists are not
    // merged.
    for (const auto& [key, texts] : table->strings) state.strings[key] = texts;
  }
}

std::string LocalKit::Get(std::string_view key) {
  const State& state = TheState();
  const auto entry = state.strings.find(key);
  // The setters do not check the index, so it is checked here: with two texts, an index of 2 or -1
  // returns the key itself.
  if (entry == state.strings.end() || state.languageIndex < 0 || state.languageIndex >= std::ssize(entry->second)) {
    return std::string(key);
  }
  return entry->second[state.languageIndex];
}

bool LocalKit::Exist(std::string_view key) { return TheState().strings.contains(key); }

// Searches the files and not the merged state, so it does not depend on Load.
bool LocalKit::InAnyFile(std::string_view key) {
  return std::ranges::any_of(ResourceFiles::FindAll("LocalKit", /*subfolders=*/true), [key](const auto& file) {
    const Shared<StringTable> table = Assets::Load<StringTable>(file.path);
    return table && table->strings.contains(std::string(key));
  });
}

void LocalKit::SetLanguageIndex(int index, bool rtl) {
  SetIsRtl(rtl);
  SetSavedLanguageRtl(rtl);
  SetLanguageIndex(index);
  SetSavedLanguageIndex(index);
  // Comes last, so that whoever reacts to it already reads the new index and direction.
  LocalText::LanguageChanged();
}

int LocalKit::LanguageIndex() { return TheState().languageIndex; }
void LocalKit::SetLanguageIndex(int index) { TheState().languageIndex = index; }
bool LocalKit::IsRtl() { return TheState().isRtl; }
void LocalKit::SetIsRtl(bool rtl) { TheState().isRtl = rtl; }

int LocalKit::SavedLanguageIndex() { return Settings::GetInt(kIndexSetting); }
void LocalKit::SetSavedLanguageIndex(int index) { Settings::SetInt(kIndexSetting, index); }
bool LocalKit::SavedLanguageRtl() { return Settings::GetInt(kRtlSetting) > 0; }
void LocalKit::SetSavedLanguageRtl(bool rtl) { Settings::SetInt(kRtlSetting, rtl ? 1 : 0); }

}  // namespace Quorvel::Localization
