#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/assets/problems.h"

class Asset;

// Rules that several `Check`s share.
namespace Varrow::ContentRules {

// The loaders find an asset by its file's id, and the game then goes by the id inside.
void RequireFileId(Problems& problems, const Asset& asset, int id);

// Some file in the folder ("Enemies/*" takes in those below it) has this first id and, if one is given, this first
// tag. A kind of which there
// is no file at all passes, so that tables can be written ahead of their content.
void RequireFile(Problems problems, std::string_view folder, int id, std::string_view tag = {});

// Fit for `Utils::GetRandomlyIndexes`.
void RequireWeights(Problems problems, const std::vector<float>& weights);

void RequireCount(Problems problems, size_t count, size_t wanted);

template <class Row, class Key>
void RequireAscending(Problems problems, const std::vector<Row>& rows, Key key, bool strictly) {
  for (size_t i = 1; i < rows.size(); ++i) {
    const int before = std::invoke(key, rows[i - 1]);
    const int value = std::invoke(key, rows[i]);
    problems.At(i).Require(strictly ? value > before : value >= before, "out of order: {} follows {}", value, before);
  }
}

template <class List>
void RequireNoGaps(Problems problems, const List& references) {
  for (size_t i = 0; i < references.size(); ++i) problems.At(i).Require(references[i] != nullptr, "is empty");
}

}  // namespace Varrow::ContentRules
