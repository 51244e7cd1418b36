#pragma once

#include <vector>

#include "game/data/chapter_config.h"

namespace Resource::Chapters {

class IChapterLoader {
 public:
  virtual ~IChapterLoader() = default;

  virtual const std::vector<Shared<Varrow::ChapterConfig>>& GetAll() = 0;        // by index; the last is the teaser
  virtual Shared<Varrow::ChapterConfig> GetChapterConfig(int chapterIndex) = 0;  // none, with a warning, past them
};

std::unique_ptr<IChapterLoader> MakeRuntimeLoader();

}  // namespace Resource::Chapters
