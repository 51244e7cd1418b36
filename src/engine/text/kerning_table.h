#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The pair kerning in an OpenType "GPOS" table. FreeType reads only the older "kern" table, which our font lacks.
class KerningTable {
 public:
  KerningTable() = default;
  // This and Between throw std::out_of_range for a table that is cut short.
  explicit KerningTable(std::vector<uint8_t> table);

  // What to add to the left glyph's advance, in font units.
  int Between(unsigned left, unsigned right) const;

 private:
  // Places are byte offsets from the start of the table.
  unsigned Word(size_t place) const { return bytes.at(place) << 8 | bytes.at(place + 1); }
  size_t Follow(size_t base, size_t field) const { return base + Word(base + field); }

  void AddLookup(size_t lookup);
  std::optional<int> Adjustment(size_t subtable, unsigned left, unsigned right) const;
  std::optional<unsigned> CoverageIndex(size_t coverage, unsigned glyph) const;
  unsigned ClassOf(size_t classes, unsigned glyph) const;
  std::optional<size_t> FindRange(size_t list, unsigned glyph) const;

  std::vector<uint8_t> bytes;
  std::vector<std::vector<size_t>> lookups;  // the places of each one's subtables
};
