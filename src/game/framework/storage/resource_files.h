#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/storage/static_config.h"

namespace Quorvel {

// Finds assets by folder, id and tag. The list is made from the asset tree: a file gives its "@ids" and "@tags".
class ResourceFiles final : public StaticConfig<ResourceFiles> {
 public:
  struct File {
    int Id() const { return ids.empty() ? -1 : ids.front(); }

    std::string path;
    std::string dire;  // ends with "/"
    std::string name;
    std::vector<std::string> tags;
    std::vector<int> ids;
  };
  using Predicate = std::function<bool(const File&)>;

  // Without `subfolders` the folder must match exactly; with it, letter case does not matter.
  // Find answers the first by path, or null. FindAll answers by ascending id, then by path.
  static const File* Find(std::string_view folder, bool subfolders, const Predicate& predicate);
  static std::vector<File> FindAll(std::string_view folder, bool subfolders, const Predicate& predicate = {});

  void Describe(Fields& fields) override;

  bool justFilesWithId = true;  // leaves files without "@ids" out of the list
  std::vector<File> files;

 private:
  void OnInitialize() override;
};

}  // namespace Quorvel
