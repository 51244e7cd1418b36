#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/problems.h"
#include "engine/assets/template.h"

// The resource folder. A path is a file's place in it without the ending: "Art/Icons/coin". docs/assets.md gives the
// file format.
namespace Assets {

// Uses these folders from now on; where two hold the same path, the later one wins. Throws for one that is missing.
void Mount(std::vector<std::string> folders);

// One path is one object for as long as anything holds it. A missing path gives none. A fault in the file is logged
// with its place, and the field concerned keeps its default.
Shared<Asset> LoadAny(std::string_view path);

// None when the asset is of another class.
template <class T>
Shared<T> Load(std::string_view path) {
  return LoadAny(path).As<T>();
}

// Empty when the root has no `T`.
template <class T = Node>
Template<T> LoadTemplate(std::string_view path) {
  return Template<T>(Load<TemplateAsset>(path));
}

// Frees the assets and templates that nothing holds.
void ReleaseUnused();

struct IndexEntry {
  std::string path;               // "Enemies/blob"
  std::string folder;             // "Enemies/"
  std::string name;               // "blob"
  std::vector<std::string> tags;  // its "@tags"
  std::vector<int> ids;           // its "@ids"
};

// Every asset, by ascending path.
const std::vector<IndexEntry>& Index();

// Loads everything and answers every fault. Drawings and sounds that nothing refers to are warnings.
std::vector<Problem> CheckAll();

}  // namespace Assets
