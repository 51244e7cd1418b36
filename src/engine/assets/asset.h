#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/shared.h"

class Fields;
class Problems;

// Authored data that is loaded by path and held by `Shared<T>`. A field of that type also takes the asset written out
// in place, as {"@type": ...}; such an asset has no path.
class Asset : public Tracked {
 public:
  // Lists the authored fields, for loading, copying and checking. A subclass calls its base's first.
  virtual void Describe(Fields&) {}
  // Rules of its own for the asset check. Every asset can be loaded by then.
  virtual void Check(Problems&) const {}
  // Its fields are read. An asset that it refers to in a cycle may not be yet.
  virtual void OnLoaded() {}

  const std::string& Path() const { return path; }  // "Enemies/blob"
  std::string Name() const;                         // "blob"

  // A new asset of the same class and path, with the authored fields and none of the run-time state.
  Shared<Asset> Copy() const;

 private:
  friend class AssetStore;
  std::string path;
};

// An asset read from a file that is not JSON, such as a drawing or a sound. Once loaded it stays for the run.
class FileAsset : public Asset {
 public:
  // Throws, saying what is wrong, for content that it cannot use.
  virtual void Decode(std::string bytes) = 0;
};

// A ".txt" file.
class TextAsset final : public FileAsset {
 public:
  void Decode(std::string bytes) override { text = std::move(bytes); }

  std::string text;
};
