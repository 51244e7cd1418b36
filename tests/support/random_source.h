#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/random.h"

// While it lives, the shared random source's bits come from `source`; then from its generator again.
class ReplacedRandomSource {
 public:
  explicit ReplacedRandomSource(std::function<uint32_t()> source) { Random::SetSource(std::move(source)); }
  ReplacedRandomSource(const ReplacedRandomSource&) = delete;
  ReplacedRandomSource& operator=(const ReplacedRandomSource&) = delete;
  ~ReplacedRandomSource() { Random::SetSource({}); }
};
