/*
 * Reads the authored layer table once, on first use, and answers all questions about names and
 * touching pairs from that copy. LayerTable is the asset as written and checked; Table is its
 * run-time form, with one mask of touching layers per layer. A layer's number is its index in
 * `names`, which is also its bit in every mask.
 */
#include "engine/scene/layers.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/scene/layer_table.h"

void LayerTable::Describe(Fields& fields) {
  fields("names", names).Required();
  fields("pairs", pairs);
}

void LayerTable::Check(Problems& problems) const {
  problems.At("names").Require(names.size() <= Layers::kCount, "at most {} layers", Layers::kCount);
  for (size_t i = 0; i < pairs.size(); ++i) {
    for (const std::string& name : pairs[i]) {
      // Exactly one match is asked for, so a pair also fails when its layer name is listed twice.
      problems.At("pairs").At(i).Require(std::ranges::count(names, name) == 1, "\"{}\" is not one of the layers", name);
    }
  }
}

namespace Layers {
namespace {

struct Table {
  std::vector<std::string> names{"Default"};
  std::array<LayerMask, kCount> touching;

  std::optional<int> Find(std::string_view name) const {
    const auto index = std::ranges::find(names, name) - names.begin();
    // An empty name is refused because unused layers are padded with empty names and would
    // otherwise match.
    return index < std::ssize(names) && !name.empty() ? std::optional(static_cast<int>(index)) : std::nullopt;
  }
};

Table ReadTable() {
  Table table;
  const Shared<LayerTable> authored = Assets::Load<LayerTable>("Configs/Layers");
  if (!authored) {
    table.touching.fill(LayerMask::All());
    return table;
  }
  table.names = authored->names;
  // Pads or cuts the list to 32, so that each index found later fits both `touching` and a 32-bit
  // mask.
  table.names.resize(kCount);
  for (const auto& [firstName, secondName] : authored->pairs) {
    const std::optional<int> first = table.Find(firstName);
    const std::optional<int> second = table.Find(secondName);
    if (!first || !second) continue;
    // Set both ways, so touching is symmetric: with Player at 1 and Enemy at 2, layer 1 gains the
    // bit 4 and layer 2 the bit 2. A layer in no pair touches nothing.
    table.touching[*first].bits |= 1u << *second;
    table.touching[*second].bits |= 1u << *first;
  }
  return table;
}

const Table& TheTable() {
  static const Table table = ReadTable();
  return table;
}

}  // namespace

std::optional<int> Find(std::string_view name) { return TheTable().Find(name); }

int Index(std::string_view name) {
  const std::optional<int> layer = Find(name);
  if (!layer) throw std::out_of_range(fmt::format("There is no layer \"{}\"", name));
  return *layer;
}

std::string Name(int layer) {
  return layer >= 0 && layer < std::ssize(TheTable().names) ? TheTable().names[layer] : "";
}

LayerMask Mask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) mask.bits |= 1u << Index(name);
  return mask;
}

// Throws std::out_of_range for a layer outside 0 to 31.
LayerMask Touching(int layer) { return TheTable().touching.at(layer); }

}  // namespace Layers
