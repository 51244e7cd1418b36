#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "game/data/loaders/resource_directory.h"
#include "game/framework/storage/resource_files.h"

// The steps that every loader is made of.
namespace Resource {

using File = Quorvel::ResourceFiles::File;

// How a loaded `T` is held: a data asset by `Shared`, a component or a plain object by its `Template`.
template <class T>
using Loaded = std::conditional_t<std::is_base_of_v<Asset, T>, Shared<T>, Template<T>>;

// An id that no file carries is a fault of the content: this logs the message and throws it.
[[noreturn]] void Fail(const std::string& message);

// Null when the folder has no file of that id.
const File* FindById(std::string_view folder, int id);

// Reports each pair of files that the loaders could not tell apart: the same id in a folder searched by id (with the
// same first tag among the enemies, and the same level among the supplies' levels). Only the first by path is found.
void RequireIdsApart(Problems& problems);

// Empty when the file holds something else.
template <class T>
Loaded<T> LoadFile(const File& file) {
  if constexpr (std::is_base_of_v<Asset, T>) {
    return Assets::Load<T>(file.path);
  } else {
    return Assets::LoadTemplate<T>(file.path);
  }
}

// `notValid` is the message for a missing file, in which {0} is `logName` and {1} the id.
template <class T, class Id>
Loaded<T> LoadById(std::string_view folder, Id id, std::string_view logName, std::string_view notValid) {
  const File* const file = FindById(folder, static_cast<int>(id));
  if (!file) Fail(Format(notValid, logName, id));
  return LoadFile<T>(*file);
}

// By ascending id, without sub-folders.
template <class T>
std::vector<Loaded<T>> LoadFolder(std::string_view folder) {
  std::vector<Loaded<T>> all;
  for (const File& file : Quorvel::ResourceFiles::FindAll(folder, false)) all.push_back(LoadFile<T>(file));
  return all;
}

}  // namespace Resource
