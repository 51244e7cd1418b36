#pragma once

#include <algorithm>
#include <iterator>
#include <numeric>
#include <vector>

#include "engine/core/math.h"

// Ways to read a table.
namespace BalanceKit {

template <class Row>
std::vector<int> PositionsOf(const std::vector<Row>& rows) {
  std::vector<int> positions(rows.size());
  std::iota(positions.begin(), positions.end(), 0);
  return positions;
}

// Goes round the table, in both directions. Throws for an empty one.
template <class Row>
const Row& CyclicRow(const std::vector<Row>& rows, int index) {
  return rows.at(Math::Modulo(index, static_cast<int>(rows.size())));
}

// The first row with that key, or else the last. Throws for an empty table.
template <class Row>
const Row& RowWithOrLast(const std::vector<Row>& rows, int Row::*key, int value) {
  const auto row = std::ranges::find(rows, value, key);
  return row != rows.end() ? *row : rows.at(rows.size() - 1);
}

template <class Row>
std::vector<Row> RowsWith(const std::vector<Row>& rows, int Row::*key, int value) {
  std::vector<Row> found;
  std::ranges::copy_if(rows, std::back_inserter(found), [&](const Row& row) { return row.*key == value; });
  return found;
}

}  // namespace BalanceKit
