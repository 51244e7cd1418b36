#pragma once

#include <optional>
#include <typeinfo>
#include <vector>

#include "game/data/loaders/lookup.h"

namespace Resource {

template <class T>
struct ResourceModel {
  Quorvel::ResourceFiles::File File;
  Loaded<T> Resource;
};

// An asset that holds every file of one kind, loaded, so that a battle searches and loads nothing. One that the
// factory lists serves in place of that kind's run-time loader. It bakes itself when it is loaded.
class ResourceContainer : public Asset {
 public:
  // The folder that its assets of that class come from; none when it holds no such assets.
  virtual std::optional<std::string_view> TryGetPath(const std::type_info& type) const = 0;
  virtual void Bake() {}
  void OnLoaded() override { Bake(); }

 protected:
  template <class T>
  static std::vector<ResourceModel<T>> Load(std::string_view folder, bool subfolders) {
    std::vector<ResourceModel<T>> models;
    for (const File& file : Quorvel::ResourceFiles::FindAll(folder, subfolders)) {
      if (Loaded<T> asset = LoadFile<T>(file)) models.push_back({file, std::move(asset)});
    }
    return models;
  }

  template <class T>
  void FillModels(std::vector<ResourceModel<T>>& models) const {
    if (const auto folder = TryGetPath(typeid(T))) models = Load<T>(*folder, true);
  }
};

template <class T1>
class ResourceContainerOf : public ResourceContainer {
 public:
  const std::vector<ResourceModel<T1>>& T1Models() const { return _t1Models; }
  void Bake() override { FillModels(_t1Models); }

 private:
  std::vector<ResourceModel<T1>> _t1Models;
};

template <class T1, class T2>
class ResourceContainerOfTwo : public ResourceContainerOf<T1> {
 public:
  const std::vector<ResourceModel<T2>>& T2Models() const { return _t2Models; }
  void Bake() override {
    ResourceContainerOf<T1>::Bake();
    this->FillModels(_t2Models);
  }

 private:
  std::vector<ResourceModel<T2>> _t2Models;
};

}  // namespace Resource
