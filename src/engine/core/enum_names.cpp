/*
 * Turns one compiler-made signature into a table of enumerator names. The constructor walks the
 * text and the probed values in step, keeps the items that carry a name and sorts them by value.
 * The lookups are linear scans and leave the table as it is, so the pointers they return last as
 * long as the table.
 */
#include "engine/core/enum_names.h"

#include <algorithm>
#include <cctype>

// The signature lists the probed values in order, each as "Scope::Name" or, without a name, as "(Scope)7":
// "... [with auto ...kValues = {(Mode)-1, Mode::Test, Mode::Campaign, (Mode)2}]".
EnumTable::EnumTable(const Spelling& spelling) {
  std::string_view list = spelling.signature;
  list.remove_prefix(list.find("= ", list.find("kValues")) + 3);

  size_t position = 0;
  for (const int64_t value : spelling.values) {
    const size_t start = position;
    // The depth keeps a comma inside brackets from ending an item; the list's own closing brace
    // takes it to -1 and ends the last one.
    for (int depth = 0; position < list.size(); ++position) {
      const char c = list[position];
      if (c == '<' || c == '(' || c == '{') ++depth;
      if (c == '>' || c == ')' || c == '}') --depth;
      if (depth < 0 || (depth == 0 && c == ',')) break;
    }
    const std::string_view item = list.substr(start, position - start);
    // "Mode::Test" leaves "Test", while "(Mode)7" leaves "7", which the next check rejects as
    // nameless.
    const std::string_view name = item.substr(item.find_last_of(":) ") + 1);
    const bool named = !name.empty() && (std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_');
    // Probes wrapped by a narrow underlying type can repeat a value: in uint8_t, 256 becomes 0
    // again. The first one is kept.
    if (named && !Find(value)) entries.push_back({std::string(name), value});
    position = std::min(position + 1, list.size());
  }
  std::ranges::sort(entries, {}, &Entry::value);
}

const EnumTable::Entry* EnumTable::Find(int64_t value) const {
  const auto found = std::ranges::find(entries, value, &Entry::value);
  return found == entries.end() ? nullptr : &*found;
}

const EnumTable::Entry* EnumTable::Find(std::string_view name) const {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found == entries.end() ? nullptr : &*found;
}

std::string EnumTable::NameOf(int64_t value) const {
  const Entry* entry = Find(value);
  return entry ? entry->name : std::to_string(value);
}
