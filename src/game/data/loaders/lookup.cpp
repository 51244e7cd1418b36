#include "game/data/loaders/lookup.h"

#include "engine/core/log.h"

namespace Resource {

void Fail(const std::string& message) {
  Log::Error(message);
  throw std::out_of_range(message);
}

const File* FindById(std::string_view folder, int id) {
  return Quorvel::ResourceFiles::Find(folder, false, [id](const File& file) { return file.Id() == id; });
}

}  // namespace Resource
