#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset_folder.h"
#include "engine/assets/field_reader.h"

// The loaded assets, behind `Assets`.
class AssetStore {
 public:
  static AssetStore& The();

  void Mount(std::vector<std::string> folders);
  void Rescan() { folder.reset(); }
  const AssetFolder& Folder();

  Shared<Asset> Load(std::string_view path);
  // An asset or a template written in place, inside the file that `reader` is reading.
  Shared<Asset> Build(const Json& json, std::string_view defaultClass, FieldReader& reader);
  void ReleaseUnused();
  std::vector<Problem> CheckAll();

 private:
  struct Findings {
    std::vector<Problem> problems;
    std::vector<FieldReader::Rule> rules;
    std::set<std::string, std::less<>> referenced;
  };

  void LoadFile(const std::string& path, const AssetFolder::Entry& entry, FieldReader& reader);
  void LoadJson(const std::string& path, const Json& json, FieldReader& reader);
  static Shared<Asset> Create(const Json& json, std::string_view defaultClass);
  static void Fill(const Shared<Asset>& asset, const Json& json, FieldReader& reader);

  std::vector<std::string> roots;
  std::optional<AssetFolder> folder;
  std::map<std::string, Shared<Asset>, std::less<>> loaded;
  Findings* findings = nullptr;  // while the asset check runs
  int depth = 0;                 // of loads that other loads caused
};
