#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/json.h"

// The files of the resource folder as they are written: which paths exist, and their JSON before any expansion.
class AssetFolder {
 public:
  struct Entry {
    std::filesystem::path location;
    std::string file;            // "Enemies/blob.json"
    std::string place;           // where in the file a family's member stands
    std::optional<Json> source;  // none for a file that is no JSON
    bool isAsset = true;         // false for a fragment, the theme and a file that cannot be parsed
  };

  explicit AssetFolder(const std::vector<std::string>& roots);

  const Entry* Find(std::string_view path) const;
  const Json& Theme() const;
  const std::vector<Assets::IndexEntry>& Index() const { return index; }
  const std::vector<Problem>& Faults() const { return faults; }

  static std::string ReadBytes(const std::filesystem::path& location);

 private:
  using Entries = std::map<std::string, Entry, std::less<>>;

  void Scan(const std::filesystem::path& root);
  void AddJson(const std::string& path, Entry entry, Entries& found);
  void Add(const std::string& path, Entry entry, Entries& found);
  void AddToIndex(const std::string& path, const Entry& entry);

  Entries entries;
  std::vector<Assets::IndexEntry> index;
  std::vector<Problem> faults;
};
