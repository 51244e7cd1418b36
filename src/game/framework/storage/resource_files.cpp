/*
 * Copies the asset index into a list when the configuration loads, and answers each search by
 * running through that list with a matcher made for the call. Find and FindAll share the matcher,
 * so they agree on what a folder means.
 */
#include "game/framework/storage/resource_files.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/core/strings.h"

namespace Quorvel {
namespace {

ResourceFiles::Predicate Matcher(std::string_view folder, bool subfolders, const ResourceFiles::Predicate& predicate) {
  // The closing slash keeps "Icons" from matching "IconsOld/" when subfolders count.
  const std::string wanted = std::string(folder) + (folder.ends_with('/') ? "" : "/");
  return [=](const ResourceFiles::File& file) {
    const std::string_view start = std::string_view(file.dire).substr(0, wanted.size());
    return (subfolders ? Strings::EqualsIgnoringCase(start, wanted) : file.dire == wanted) &&
           (!predicate || predicate(file));
  };
}

}  // namespace

const ResourceFiles::File* ResourceFiles::Find(std::string_view folder, bool subfolders, const Predicate& predicate) {
  const std::vector<File>& all = Instance().files;
  const auto found = std::ranges::find_if(all, Matcher(folder, subfolders, predicate));
  // Points into the shared list, so the answer holds as long as `files` is not changed.
  return found == all.end() ? nullptr : &*found;
}

std::vector<ResourceFiles::File> ResourceFiles::FindAll(std::string_view folder, bool subfolders,
                                                        const Predicate& predicate) {
  std::vector<File> found;
  std::ranges::copy_if(Instance().files, std::back_inserter(found), Matcher(folder, subfolders, predicate));
  // Files without an id count as -1 and come first. A stable sort leaves equal ids in the order of
  // the list.
  std::ranges::stable_sort(found, {}, &File::Id);
  return found;
}

void ResourceFiles::Describe(Fields& fields) {
  StaticConfig::Describe(fields);
  fields("justFilesWithId", justFilesWithId);
}

void ResourceFiles::OnInitialize() {
  for (const Assets::IndexEntry& entry : Assets::Index()) {
    if (!justFilesWithId || !entry.ids.empty())
      files.push_back({entry.path, entry.folder, entry.name, entry.tags, entry.ids});
  }
}

}  // namespace Quorvel
