#pragma once

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/core/random.h"

namespace Quorvel::CommonEx {

// A vector, array, deque or span; not a text.
template <class T>
concept Sequence = !std::is_convertible_v<T, std::string_view> && requires(const T& items) {
  items.size();
  items[0];
};

template <Sequence List>
using ItemOf = typename List::value_type;

bool IsNullOrEmpty(const Sequence auto& items) { return items.empty(); }
bool HasItem(const Sequence auto& items) { return !items.empty(); }
bool HasOneItem(const Sequence auto& items) { return items.size() == 1; }
int LastIndex(const Sequence auto& items) { return static_cast<int>(items.size()) - 1; }

template <Sequence List>
ItemOf<List> LastOne(const List& items) {
  return items.empty() ? ItemOf<List>{} : items.back();
}

// An empty handle or a null pointer is never found.
template <Sequence List>
bool Contains(const List& items, const ItemOf<List>& item) {
  if constexpr (std::is_convertible_v<std::nullptr_t, ItemOf<List>> && std::is_constructible_v<bool, ItemOf<List>>) {
    if (!item) return false;
  }
  return std::find(items.begin(), items.end(), item) != items.end();
}

// One draw from the shared source; none for an empty list.
template <Sequence List>
ItemOf<List> RandomOne(const List& items, ItemOf<List> fallback = {}) {
  if (items.empty()) return fallback;
  return items[Random::Range(0, std::numeric_limits<int>::max()) % items.size()];
}

// In place. Draws from the shared source unless a generator is given.
template <Sequence List>
List& Shuffle(List& items, RandomGenerator* generator = nullptr) {
  for (int count = static_cast<int>(items.size()); count > 1; --count) {
    const int picked = generator ? generator->Next(count) : Random::Range(0, count);
    std::iter_swap(items.begin() + picked, items.begin() + (count - 1));
  }
  return items;
}

template <Sequence List>
List& Shuffle(List& items, RandomGenerator& generator) {
  return Shuffle(items, &generator);
}

// The earliest item with the greatest score; the default of its type for an empty list.
template <Sequence List, class Score>
ItemOf<List> FindMax(const List& items, const Score& score) {
  if (items.empty()) return {};
  auto best = items.begin();
  for (auto item = items.begin(); item != items.end(); ++item) {
    const float toBeat = score(*best);
    if (static_cast<float>(score(*item)) > toBeat) best = item;
  }
  return *best;
}

template <Sequence List, class Score>
ItemOf<List> FindMin(const List& items, const Score& score) {
  return FindMax(items, [&](const ItemOf<List>& item) { return -static_cast<float>(score(item)); });
}

}  // namespace Quorvel::CommonEx
