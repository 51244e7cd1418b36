#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace Quorvel::Localization {

// A file under "LocalKit/": each key with its texts, one for each language.
class StringTable final : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  std::map<std::string, std::vector<std::string>> strings;
};

// Every text that a player reads, by key, in the current language.
namespace LocalKit {

// Reads the stored language and every string file. Of two files with the same key, the one with the higher id wins.
void Load();

// The key itself when it is unknown or has no text in this language.
std::string Get(std::string_view key);
bool Exist(std::string_view key);
// Whether any string file holds the key, read afresh: for the asset check, which runs without Load.
bool InAnyFile(std::string_view key);

// Switches the language, stores the choice and refreshes every active label.
void SetLanguageIndex(int index, bool rtl);

// The current language. These setters store nothing and tell nobody.
int LanguageIndex();
void SetLanguageIndex(int index);
bool IsRtl();
void SetIsRtl(bool rtl);

// The stored choice, which the next start reads.
int SavedLanguageIndex();
void SetSavedLanguageIndex(int index);
bool SavedLanguageRtl();
void SetSavedLanguageRtl(bool rtl);

}  // namespace LocalKit
}  // namespace Quorvel::Localization
