/*
 * Gives enumerations names, parsing and iteration without a hand-written list. Spell instantiates
 * Signature with a fixed set of probed values, and the constructor reads the names out of the
 * resulting text. Of keeps one table per enumeration, on which the free functions below rest. An
 * enumerator outside the probed values therefore counts as nameless.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of a scoped enumeration, read off the compiler, so that no table is kept by hand.
// It sees the values -1 to 127 and every power of two up to 2^30.
class EnumTable {
 public:
  struct Entry {
    std::string name;
    int64_t value;
  };

  // The table is built at the first call for E and shared from then on; the language makes that
  // first call safe to race.
  template <class E>
  static const EnumTable& Of() {
    static const EnumTable table(Spell<E>(std::make_integer_sequence<int, kProbes>()));
    return table;
  }

  const std::vector<Entry>& Entries() const { return entries; }  // by ascending value
  const Entry* Find(int64_t value) const;
  const Entry* Find(std::string_view name) const;
  std::string NameOf(int64_t value) const;  // the number, for a value without a name

 private:
  // Indices 0 to 128 give -1 to 127, and 129 to 152 give 2^7 to 2^30: 129 + 24 probes. Changing
  // Probe means changing this count too.
  static constexpr int kProbes = 153;
  static constexpr int Probe(int index) { return index <= 128 ? index - 1 : 1 << (index - 122); }

  // The constructor searches the text for the parameter name kValues, so the two must be renamed
  // together.
  template <auto... kValues>
  static const char* Signature() {
    return __PRETTY_FUNCTION__;
  }

  struct Spelling {
    const char* signature;
    std::vector<int64_t> values;
  };

  template <class E, int... kIndex>
  static Spelling Spell(std::integer_sequence<int, kIndex...>) {
    using Number = std::underlying_type_t<E>;
    // Both lists go through the underlying type in the same order, so that item and number stay
    // paired; in uint8_t the probe -1 is 255 in both.
    static constexpr int64_t kValues[] = {static_cast<Number>(Probe(kIndex))...};
    return {Signature<static_cast<E>(static_cast<Number>(Probe(kIndex)))...>(), {kValues, kValues + kProbes}};
  }

  explicit EnumTable(const Spelling& spelling);

  std::vector<Entry> entries;
};

template <class E>
concept Enumeration = std::is_enum_v<E>;

template <Enumeration E>
std::string EnumName(E value) {
  return EnumTable::Of<E>().NameOf(static_cast<int64_t>(value));
}

template <Enumeration E>
bool IsNamed(E value) {
  return EnumTable::Of<E>().Find(static_cast<int64_t>(value)) != nullptr;
}

// Takes the exact, case-sensitive name without its scope. The digits that EnumName gives for a
// nameless value don't parse back.
template <Enumeration E>
std::optional<E> ParseEnum(std::string_view name) {
  const EnumTable::Entry* entry = EnumTable::Of<E>().Find(name);
  return entry ? std::optional(static_cast<E>(entry->value)) : std::nullopt;
}

template <Enumeration E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumTable::Entry& entry : EnumTable::Of<E>().Entries()) values.push_back(static_cast<E>(entry.value));
  return values;
}

// For enumerations whose values are bits.
template <Enumeration E>
constexpr bool HasAny(E flags, E wanted) {
  return (static_cast<int64_t>(flags) & static_cast<int64_t>(wanted)) != 0;
}

template <Enumeration E, class... More>
constexpr E Flags(E first, More... more) {
  return static_cast<E>((static_cast<int64_t>(first) | ... | static_cast<int64_t>(more)));
}
