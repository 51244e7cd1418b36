/*
 * Serves chapters in two ways: as a whole list, loaded on the first request and kept, or one at a
 * time by id. The single look-up neither reads nor fills the kept list.
 */
#include "game/data/loaders/chapter_loader.h"

#include "engine/core/log.h"
#include "game/data/loaders/lookup.h"

namespace Resource::Chapters {
namespace {

using ResourceDirectory::ChaptersDirectory;
using Varrow::ChapterConfig;

class ChaptersRuntimeLoader final : public IChapterLoader {
 public:
  const std::vector<Shared<ChapterConfig>>& GetAll() override {
    if (_all.empty()) _all = LoadFolder<ChapterConfig>(ChaptersDirectory);
    return _all;
  }

  Shared<ChapterConfig> GetChapterConfig(int chapterIndex) override {
    // Goes straight to the one file, so asking for one chapter does not load the others. A miss
    // returns null instead of going through Fail, so callers must test the result.
    if (const File* file = FindById(ChaptersDirectory, chapterIndex)) return LoadFile<ChapterConfig>(*file);
    Log::Warning("{0}chapterIndex: {1} is not valid as chapter config id!", LogName, chapterIndex);
    return nullptr;
  }

 private:
  static constexpr std::string_view LogName = "[ChaptersRuntimeLoader] ";

  std::vector<Shared<ChapterConfig>> _all;
};

}  // namespace

std::unique_ptr<IChapterLoader> MakeRuntimeLoader() { return std::make_unique<ChaptersRuntimeLoader>(); }

}  // namespace Resource::Chapters
