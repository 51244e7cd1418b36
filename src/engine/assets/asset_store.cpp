/*
 * Keeps the loaded assets by path and reads each on first request: the folder supplies the entry,
 * an Expansion flattens its JSON, and a FieldReader fills the object that Create made. References
 * met while reading come back through Load or Build, so loading is recursive, and `depth` counts
 * the nesting. While CheckAll runs, `findings` points at its local record, so faults are collected
 * instead of logged and rules are kept to run after the loading. The functions in Assets forward
 * to the single store.
 */
#include "engine/assets/asset_store.h"

#include <algorithm>

#include "engine/assets/expansion.h"
#include "engine/assets/fields.h"
#include "engine/assets/template_reader.h"
#include "engine/assets/types.h"

AssetStore& AssetStore::The() {
  // The store is never destroyed, so other static objects can still use it while the program
  // exits.
  static AssetStore& store = *new AssetStore;
  return store;
}

void AssetStore::Mount(std::vector<std::string> folders) {
  // All folders are checked before `roots` changes, so a throw leaves the former mount in place.
  for (const std::string& root : folders) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(root, ignored)) throw std::runtime_error("There is no asset folder at " + root);
  }
  roots = std::move(folders);
  Rescan();
}

const AssetFolder& AssetStore::Folder() {
  // The scan happens on first use after a Mount or Rescan, and its faults are logged then unless a
  // check is collecting them.
  if (!folder) {
    folder.emplace(roots);
    for (const Problem& fault : folder->Faults()) {
      if (!findings) Log::Error(fault.ToString());
    }
  }
  return *folder;
}

Shared<Asset> AssetStore::Load(std::string_view path) {
  // Only loads caused by other loads count as references. The direct ones that CheckAll makes run
  // at depth 0 and prove nothing about use.
  if (findings && depth > 0) findings->referenced.emplace(path);
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
  const AssetFolder::Entry* const entry = Folder().Find(path);
  if (!entry || !entry->isAsset) return nullptr;

  std::vector<Problem> faults;
  FieldReader reader(entry->file, faults, findings ? &findings->rules : nullptr);
  ++depth;
  // Within turns exceptions into faults, so the decrement of `depth` below is still reached.
  reader.Within(entry->place, [&] {
    if (!entry->source) return LoadFile(std::string(path), *entry, reader);
    const Json json = Expansion(Folder(), {faults, entry->file, entry->place}).Expand(*entry->source);
    // A null with faults has been reported already. A null without any was written that way, and
    // Create rejects it as no object.
    if (!json.IsNull() || faults.empty()) LoadJson(std::string(path), json, reader);
  });
  --depth;

  for (Problem& fault : faults)
    findings ? findings->problems.push_back(std::move(fault)) : Log::Error(fault.ToString());
  // Looks again, because the load may have failed before the asset was listed. One that was listed
  // and then had a faulty field is still answered.
  const auto found = loaded.find(path);
  return found == loaded.end() ? nullptr : found->second;
}

void AssetStore::LoadFile(const std::string& path, const AssetFolder::Entry& entry, FieldReader& reader) {
  const Shared<FileAsset> asset = Types::FindFile(entry.location.extension().string())().As<FileAsset>();
  asset->path = path;
  // A throw here leaves the asset unlisted, so a file that cannot be decoded gives none.
  asset->Decode(AssetFolder::ReadBytes(entry.location));
  asset->OnLoaded();
  reader.AddRule([asset](Problems& problems) { asset->Check(problems); });
  loaded.emplace(path, asset);
}

// The asset is listed before its fields are read, so that references can form cycles.
void AssetStore::LoadJson(const std::string& path, const Json& json, FieldReader& reader) {
  const Shared<Asset> asset = Create(json, TypeName<TemplateAsset>());
  asset->path = path;
  loaded.emplace(path, asset);
  Fill(asset, json, reader);
}

Shared<Asset> AssetStore::Build(const Json& json, std::string_view defaultClass, FieldReader& reader) {
  const Shared<Asset> asset = Create(json, defaultClass);
  Node* const outer = std::exchange(reader.node, nullptr);  // references do not reach out of an asset
  // The empty key adds nothing to the place, but Within catches what Fill throws. So `reader.node`
  // is restored below, and the asset is answered with whatever fields could be read.
  reader.Within("", [&] { Fill(asset, json, reader); });
  reader.node = outer;
  return asset;
}

Shared<Asset> AssetStore::Create(const Json& json, std::string_view defaultClass) {
  json.Members();  // throws unless it is an object
  const std::string_view className = json.Find("@type") ? json["@type"].AsText() : defaultClass;
  if (className == TypeName<TemplateAsset>()) return MakeShared<TemplateAsset>();
  const Types::AssetFactory create = Types::FindAsset(className);
  if (!create) throw JsonError(fmt::format("unknown asset type \"{}\"", className));
  return create();
}

void AssetStore::Fill(const Shared<Asset>& asset, const Json& json, FieldReader& reader) {
  if (const Shared<TemplateAsset> tree = asset.As<TemplateAsset>()) return TemplateReader(tree, reader).Read(json);
  reader.ReadFields(json, FieldDetail::DescriberOf(*asset));
  reader.AddRule([asset](Problems& problems) { asset->Check(problems); });
  asset->OnLoaded();
}

void AssetStore::ReleaseUnused() {
  const auto unused = [](const auto& entry) {
    // A count of 1 means that the map is the sole holder.
    return entry.second.use_count() == 1 && !dynamic_cast<const FileAsset*>(entry.second.get());
  };
  // If A alone holds B, B still counts 2 until A is gone, so B may need another round. Nothing is
  // freed during a load, when a listed asset may not have reached its holder yet.
  while (depth == 0 && std::erase_if(loaded, unused) > 0) {
    // Each round lets go of what the freed ones held.
  }
}

std::vector<Problem> AssetStore::CheckAll() {
  Findings found;
  findings = &found;
  auto inUse = std::exchange(loaded, {});  // everything is read afresh, to see its faults

  found.problems = Folder().Faults();
  for (const Assets::IndexEntry& entry : Folder().Index()) Load(entry.path);
  // Runs by index and on a copy, since a check may load more assets, which appends rules and can
  // move the vector's storage.
  for (size_t i = 0; i < found.rules.size(); ++i) {
    const FieldReader::Rule rule = found.rules[i];
    Problems problems(found.problems, rule.file, rule.place);
    try {
      rule.check(problems);
    } catch (const std::exception& error) {
      problems.Report("{}", error.what());
    }
  }
  for (const auto& [path, asset] : loaded) {
    if (asset.As<FileAsset>() && !found.referenced.contains(path)) {
      found.problems.push_back({Folder().Find(path)->file, "", "no asset refers to this file", /*warning=*/true});
    }
  }

  // Merging keeps the objects that were loaded before the check, so their holders and later loads
  // still share one object for a path. Only paths that were not loaded before are added.
  inUse.merge(loaded);
  loaded = std::move(inUse);
  findings = nullptr;

  std::vector<Problem> distinct;  // a file that fails to load is tried again for each reference to it
  for (Problem& problem : found.problems) {
    if (std::ranges::count(distinct, problem) == 0) distinct.push_back(std::move(problem));
  }
  return distinct;
}

namespace Assets {

void Mount(std::vector<std::string> folders) { AssetStore::The().Mount(std::move(folders)); }
Shared<Asset> LoadAny(std::string_view path) { return AssetStore::The().Load(path); }
void ReleaseUnused() { AssetStore::The().ReleaseUnused(); }
const std::vector<IndexEntry>& Index() { return AssetStore::The().Folder().Index(); }
std::vector<Problem> CheckAll() { return AssetStore::The().CheckAll(); }

}  // namespace Assets
