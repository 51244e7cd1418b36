/*
 * Reads the resource folders into one map from path to entry and builds a searchable index from
 * it. Each root is scanned into a map of its own and then merged over the earlier ones, so
 * duplicates within a root are faults while a later root may replace paths freely. JSON is parsed
 * and prepared here but not expanded. Faults are gathered instead of thrown, so one bad file does
 * not stop the scan.
 */
#include "engine/assets/asset_folder.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/expansion.h"
#include "engine/assets/fields.h"
#include "engine/assets/types.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kThemePath = "Theme";

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }
std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

AssetFolder::AssetFolder(const std::vector<std::string>& roots) {
  for (const std::string& root : roots) Scan(root);
  // Indexing waits until all roots are merged, so a replaced entry is never listed.
  for (const auto& [path, entry] : entries) {
    if (entry.isAsset) AddToIndex(path, entry);
  }
}

const AssetFolder::Entry* AssetFolder::Find(std::string_view path) const {
  const auto found = entries.find(path);
  return found == entries.end() ? nullptr : &found->second;
}

const Json& AssetFolder::Theme() const {
  static const Json none;
  const Entry* const theme = Find(kThemePath);
  return theme && theme->source ? *theme->source : none;
}

std::string AssetFolder::ReadBytes(const fs::path& location) {
  std::ifstream file(location, std::ios::binary);
  if (!file) throw std::runtime_error("cannot be read");
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void AssetFolder::Scan(const fs::path& root) {
  std::vector<fs::path> locations;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(root)) {
    if (file.is_regular_file()) locations.push_back(file.path());
  }
  // Directory iteration has no fixed order. Sorting makes it repeatable which of two files with
  // the same path is kept and which is reported.
  std::ranges::sort(locations);

  Entries found;
  for (const fs::path& location : locations) {
    fs::path relative = location.lexically_relative(root);
    Entry entry{location, relative.generic_string()};
    // This strips the ending from `relative` itself, so the entry had to take its file name first.
    const std::string path = relative.replace_extension().generic_string();
    if (location.extension() == ".json") {
      AddJson(path, std::move(entry), found);
    } else if (Types::FindFile(location.extension().string())) {
      Add(path, std::move(entry), found);
    }
  }
  found.merge(entries);  // keeps, of an earlier folder, only the paths that this one lacks
  entries = std::move(found);
}

void AssetFolder::AddJson(const std::string& path, Entry entry, Entries& found) {
  try {
    Json source = Json::Parse(ReadBytes(entry.location));
    Expansion::Prepare(source);
    if (const Json* family = source.Find("@family")) {
      // One file yields several entries: "Enemies/all" with a family of "blob" and "bat" adds
      // "Enemies/blob" and "Enemies/bat", each the common part with its own members laid over it.
      // "Enemies/all" itself is not added.
      Json common = source;
      common.Erase("@family");
      for (const auto& [name, own] : family->Members()) {
        Entry member{entry.location, entry.file, "@family/" + name, common, !name.starts_with('_')};
        Expansion::Overlay(*member.source, own);
        Add(FolderOf(path) + name, std::move(member), found);
      }
      return;
    }
    entry.source = std::move(source);
    // Fragments and the theme keep their source, so expansion can still find them, but they are
    // left out of the index.
    entry.isAsset = !NameOf(path).starts_with('_') && path != kThemePath;
  } catch (const std::runtime_error& error) {
    faults.push_back({entry.file, "", error.what()});
    // The entry is still added, without a source, so the path counts as taken.
    entry.isAsset = false;
  }
  Add(path, std::move(entry), found);
}

void AssetFolder::Add(const std::string& path, Entry entry, Entries& found) {
  if (const auto other = found.find(path); other != found.end()) {
    faults.push_back({entry.file, entry.place, fmt::format("\"{}\" is also in {}", path, other->second.file)});
  } else {
    found.emplace(path, std::move(entry));
  }
}

void AssetFolder::AddToIndex(const std::string& path, const Entry& entry) {
  Assets::IndexEntry& listed = index.emplace_back(Assets::IndexEntry{path, FolderOf(path), NameOf(path)});
  if (!entry.source) return;
  // Each key has its own try, so faulty "@ids" do not cost the asset its "@tags".
  const auto read = [&](const char* key, auto& list) {
    try {
      if (const Json* authored = entry.source->Find(key)) FromJson(*authored, list);
    } catch (const JsonError& error) {
      faults.push_back({entry.file, key, error.what()});
    }
  };
  read("@ids", listed.ids);
  read("@tags", listed.tags);
}
