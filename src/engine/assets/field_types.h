/*
 * Turns values of C++ types into JSON and back, and copies them when a subtree is cloned. Codec
 * holds the typed functions for a type; FieldType::Make wraps them as function pointers over
 * void*, so that a list of fields of mixed types can be walked without templates. Records and
 * collections call the codecs of what they contain. Reading goes through the FieldReader, which
 * knows the place of a fault, while copying carries a CloneMap that turns references towards the
 * cloned objects.
 */
#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/assets/template.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/type_name.h"
#include "engine/scene/layers.h"
#include "engine/scene/methods.h"

// How one type of field is read, written and copied. Specialise it to make another type authorable:
//
//   static void Read(T&, const Json&, FieldReader&);
//   static Json Write(const T&);
//   static void Copy(T& to, const T& from, const CloneMap&);  // optional: else assignment
//   static bool Empty(const T&);                               // optional: what `Required` refuses
//   static void Bind(T&, const Field&, Node&);                 // optional: fills a field that a template leaves out
template <class T>
struct Codec;

struct Field;

// A codec without its type.
struct FieldType {
  void (*read)(void*, const Json&, FieldReader&);
  Json (*write)(const void*);
  void (*copy)(void*, const void*, const CloneMap&);
  // Null where the codec has no such function, so test this and the two below before calling;
  // read, write and copy are set for every type.
  bool (*empty)(const void*) = nullptr;
  void (*bind)(void*, const Field&, Node&) = nullptr;
  const TemplateAsset* (*templateOf)(const void*) = nullptr;  // of a template field, what it names (or none)

  template <class T>
  static constexpr FieldType Make() {
    FieldType type{[](void* value, const Json& json, FieldReader& reader) {
                     Codec<T>::Read(*static_cast<T*>(value), json, reader);
                   },
                   [](const void* value) { return Codec<T>::Write(*static_cast<const T*>(value)); },
                   [](void* to, const void* from, const CloneMap& map) {
                     Copy(*static_cast<T*>(to), *static_cast<const T*>(from), map);
                   }};
    if constexpr (requires { &Codec<T>::Empty; }) {
      type.empty = [](const void* value) { return Codec<T>::Empty(*static_cast<const T*>(value)); };
    }
    if constexpr (requires(const T& value) { Codec<T>::TemplateOf(value); }) {
      type.templateOf = [](const void* value) { return Codec<T>::TemplateOf(*static_cast<const T*>(value)); };
    }
    // The call is tried with real arguments, so a constrained Bind counts only where its
    // constraint holds: a vector of Refs gets one, a vector of floats keeps null.
    if constexpr (requires(T & value, const Field& field, Node& node) { Codec<T>::Bind(value, field, node); }) {
      type.bind = [](void* value, const Field& field, Node& node) {
        Codec<T>::Bind(*static_cast<T*>(value), field, node);
      };
    }
    return type;
  }

  template <class T>
  static const FieldType& Of() {
    // One table for each type, which lives as long as the program; a Field stores its address.
    static constexpr FieldType kType = Make<T>();
    return kType;
  }

  template <class T>
  static void Copy(T& to, const T& from, const CloneMap& map) {
    // Assignment is enough for types that hold nothing to redirect, such as numbers and texts. A
    // codec whose value contains Refs needs a Copy of its own, or the clone would go on pointing
    // at the original's objects.
    if constexpr (requires { &Codec<T>::Copy; }) {
      Codec<T>::Copy(to, from, map);
    } else {
      to = from;
    }
  }
};

// What the codecs below share, kept out of their templates.
namespace FieldDetail {

int64_t ReadInteger(const Json& json, int64_t min, uint64_t max);
int64_t ReadEnum(const Json& json, const EnumTable& names);
const Json::Array& ReadItems(const Json& json, size_t exactCount);
Json WriteFields(const FieldReader::Describer& describe);
void CopyFields(const FieldReader::Describer& to, const FieldReader::Describer& from, const CloneMap& map);
Json WriteAsset(Asset* asset);
void CopyCalls(std::vector<BoundCall>& to, const std::vector<BoundCall>& from, const CloneMap& map);
Node* NamesakeOf(const Field& field, const Node& owner);
bool IsRequired(const Field& field);
[[noreturn]] void ThrowWrongClass(const Json& json, const std::type_info& wanted);

// The cast lets writing and copying describe a const record, though Describe hands out addresses
// that could be written through. The record is captured by reference and must outlive the
// describer.
template <class T>
FieldReader::Describer DescriberOf(const T& record) {
  return [&record](Fields& fields) { const_cast<T&>(record).Describe(fields); };
}

template <class T>
Ref<T> PartOf(Node& node) {
  if constexpr (std::is_same_v<T, Node>) {
    return &node;
  } else {
    return node.Get<T>();
  }
}

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

}  // namespace FieldDetail

// Plain values.

template <class T>
concept PlainField = std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, double> ||
    std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> || std::same_as<T, Rect> ||
    std::same_as<T, Color> || std::same_as<T, Curve> || std::same_as<T, Gradient> || std::same_as<T, MinMax> ||
    std::same_as<T, MinMaxColor> || std::same_as<T, LayerMask> || std::same_as<T, Json>;

template <class T>
struct PlainCodec {
  static void Read(T& value, const Json& json, FieldReader& reader);
  static Json Write(const T& value);
};

// A type must fit just one of the constrained specialisations. Giving a type listed in PlainField
// a Describe of its own would make it match Record as well, and the choice would not compile.
template <PlainField T>
struct Codec<T> : PlainCodec<T> {};

template <>
struct Codec<std::string> {
  static void Read(std::string& text, const Json& json, FieldReader&) { text = json.AsText(); }
  static Json Write(const std::string& text) { return text; }
  static bool Empty(const std::string& text) { return text.empty(); }
};

template <class T>
requires(std::integral<T> && !std::same_as<T, bool>) struct Codec<T> {
  static void Read(T& value, const Json& json, FieldReader&) {
    // The range check comes before the cast, which would otherwise wrap: 300 for a uint8_t is
    // refused instead of becoming 44.
    value =
        static_cast<T>(FieldDetail::ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  }
  static Json Write(T value) { return value; }
};

// A name, or for flags a list of names.
template <Enumeration T>
struct Codec<T> {
  static void Read(T& value, const Json& json, FieldReader&) {
    value = static_cast<T>(FieldDetail::ReadEnum(json, EnumTable::Of<T>()));
  }
  static Json Write(T value) { return static_cast<int64_t>(value); }
};

// Records and collections.

template <class T>
concept Record = requires(T& record, Fields& fields) {
  record.Describe(fields);
};

// Each operation lists the record's fields afresh through Describe, so a member left out there is
// neither read, written nor copied into a clone.
template <Record T>
struct Codec<T> {
  static void Read(T& record, const Json& json, FieldReader& reader) {
    reader.ReadFields(json, FieldDetail::DescriberOf(record));
    if constexpr (requires(Problems & problems) { record.Check(problems); }) {
      // A copy, because a list may still move its rows.
      if (reader.WantsRules()) reader.AddRule([record](Problems& problems) { record.Check(problems); });
    }
  }
  static Json Write(const T& record) { return FieldDetail::WriteFields(FieldDetail::DescriberOf(record)); }
  static void Copy(T& to, const T& from, const CloneMap& map) {
    FieldDetail::CopyFields(FieldDetail::DescriberOf(to), FieldDetail::DescriberOf(from), map);
  }
};

template <class List>
struct ListCodec {
  using Item = typename List::value_type;

  static void ReadItems(List& list, const Json::Array& items, FieldReader& reader) {
    for (size_t i = 0; i < items.size(); ++i) {
      // std::vector<bool> packs its items and hands out proxies, so there is no bool to take the
      // address of. The value is assigned under Within instead, which still gives a fault its
      // index as the place.
      if constexpr (std::is_same_v<Item, bool>) {
        reader.Within(std::to_string(i), [&] { list[i] = items[i].AsBool(); });
      } else {
        reader.Read(std::to_string(i), items[i], &list[i], FieldType::Of<Item>());
      }
    }
  }
  static Json Write(const List& list) {
    Json::Array items;
    for (const Item& item : list) items.push_back(Codec<Item>::Write(item));
    return items;
  }
  static void Copy(List& to, const List& from, const CloneMap& map) {
    // Goes item by item only where the items' codec has a Copy; the resize applies to vectors, as
    // an array has its length by type. Other items are assigned in one go.
    if constexpr (requires { &Codec<Item>::Copy; }) {
      if constexpr (requires { to.resize(0); }) to.resize(from.size());
      for (size_t i = 0; i < from.size(); ++i) Codec<Item>::Copy(to[i], from[i], map);
    } else {
      to = from;
    }
  }
};

// A list of Refs also takes "cards/*", for every child of "cards" that fits; left out, it takes those of the descendant
// that is named like the field.
template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {
  static void Read(std::vector<T>& list, const Json& json, FieldReader& reader) {
    if constexpr (FieldDetail::kIsRef<T>) {
      if (json.IsText()) return Gather(list, reader.ReadChildren(json));
    }
    // Throws for anything but a list, and does so before the clear, so a value of the wrong kind
    // leaves the old items in place.
    const Json::Array& items = json.Items();
    // Cleared first so that rows start from their defaults and not from what an earlier read left
    // in them. All rows exist before the first is read, so their addresses stay put meanwhile.
    list.clear();
    list.resize(items.size());
    Codec::ReadItems(list, items, reader);
  }
  static bool Empty(const std::vector<T>& list) { return list.empty(); }
  static void Bind(std::vector<T>& list, const Field& field, Node& owner) requires FieldDetail::kIsRef<T> {
    if (const Node* holder = FieldDetail::NamesakeOf(field, owner)) Gather(list, holder->Children());
  }

 private:
  // Nodes without the wanted part are skipped, not reported: of three nodes, two of which have it,
  // the list gets two entries, in the order of the nodes.
  template <class Target>
  static void Gather(std::vector<Ref<Target>>& list, const std::vector<Node*>& nodes) {
    list.clear();
    for (Node* node : nodes) {
      if (const Ref<Target> part = FieldDetail::PartOf<Target>(*node)) list.push_back(part);
    }
  }
};

template <class T, size_t kSize>
struct Codec<std::array<T, kSize>> : ListCodec<std::array<T, kSize>> {
  static void Read(std::array<T, kSize>& list, const Json& json, FieldReader& reader) {
    Codec::ReadItems(list, FieldDetail::ReadItems(json, kSize), reader);
  }
};

template <class T>
struct Codec<std::map<std::string, T>> {
  using Map = std::map<std::string, T>;

  static void Read(Map& map, const Json& json, FieldReader& reader) {
    map.clear();
    for (const auto& [key, member] : json.Members()) {
      // A null member adds no entry, so {"a": null, "b": 1} gives a map with b alone. For the
      // others map[key] makes the entry before it is read, so a member that fails still leaves one
      // behind.
      if (!member.IsNull()) reader.Read(key, member, &map[key], FieldType::Of<T>());
    }
  }
  static Json Write(const Map& map) {
    Json::Object members;
    for (const auto& [key, member] : map) members.emplace_back(key, Codec<T>::Write(member));
    return members;
  }
  static void Copy(Map& to, const Map& from, const CloneMap& clones) {
    to.clear();
    for (const auto& [key, member] : from) FieldType::Copy(to[key], member, clones);
  }
  static bool Empty(const Map& map) { return map.empty(); }
};

template <class T>
struct Codec<std::optional<T>> {
  // A value already there is read into, not replaced, so record members that the JSON leaves out
  // keep what they had.
  static void Read(std::optional<T>& value, const Json& json, FieldReader& reader) {
    // Made from a moved value, since clang rules out emplace() for a nested type with member initialisers.
    Codec<T>::Read(value ? *value : value.emplace(T{}), json, reader);
  }
  static Json Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
  static void Copy(std::optional<T>& to, const std::optional<T>& from, const CloneMap& map) {
    if (!from) return to.reset();
    FieldType::Copy(to.emplace(T{}), *from, map);
  }
  static bool Empty(const std::optional<T>& value) { return !value; }
};

// References.

// An asset, by its path or written in place; or a record that has several holders. A clone shares either.
template <class T>
struct Codec<Shared<T>> {
  // An asset of another class comes out of As as null, which is turned into an error here. A
  // record is made anew at each read, so other holders of the earlier one see no change.
  static void Read(Shared<T>& value, const Json& json, FieldReader& reader) {
    if constexpr (std::is_base_of_v<Asset, T>) {
      value = reader.ReadAsset(json, typeid(T)).template As<T>();
      if (!value) FieldDetail::ThrowWrongClass(json, typeid(T));
    } else {
      value = MakeShared<T>();
      Codec<T>::Read(*value, json, reader);
    }
  }
  static Json Write(const Shared<T>& value) {
    if constexpr (std::is_base_of_v<Asset, T>) {
      return FieldDetail::WriteAsset(value.get());
    } else {
      return value ? Codec<T>::Write(*value) : Json();
    }
  }
  static bool Empty(const Shared<T>& value) { return !value; }
};

template <class T>
struct Codec<Template<T>> {
  static void Read(Template<T>& value, const Json& json, FieldReader& reader) {
    value = Template<T>(reader.ReadAsset(json, typeid(TemplateAsset)).As<TemplateAsset>());
    if (!value) FieldDetail::ThrowWrongClass(json, typeid(T));
  }
  static Json Write(const Template<T>& value) { return FieldDetail::WriteAsset(value.GetAsset().get()); }
  static bool Empty(const Template<T>& value) { return !value; }
  static const TemplateAsset* TemplateOf(const Template<T>& value) { return value.GetAsset().get(); }
};

// An object of the same template, or a component on it, by name or path. Left out, it takes the descendant that is
// named like the field; failing that, a required one takes the first `T` on its own object.
template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& value, const Json& json, FieldReader& reader) {
    value = FieldDetail::PartOf<T>(reader.ReadNode(json));
    if (!value) FieldDetail::ThrowWrongClass(json, typeid(T));
  }
  static Json Write(const Ref<T>&) { return {}; }
  static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& map) {
    // A target inside the cloned subtree is swapped for its copy; one outside has no copy and
    // stays the target of the clone too.
    Tracked* const copy = map.CopyOf(from.Lifetime());
    if (!copy) {
      to = from;
    } else if constexpr (std::is_same_v<T, Node>) {
      to = static_cast<Node*>(copy);
    } else {
      // The map holds a Tracked, which has to be brought back to T by way of Component. The copy's
      // own lifetime goes along, so that the new Ref follows the copy and not the original.
      to = Ref<T>::Known(static_cast<Component*>(copy)->Cast<T>(), copy->Lifetime());
    }
  }
  static bool Empty(const Ref<T>& value) { return !value; }
  // The namesake comes first, and if it lacks a T the Ref is left empty; then a required field
  // tries the owner itself. Node is kept out of the second step, since the owner would always fit
  // and hide a missing reference.
  static void Bind(Ref<T>& value, const Field& field, Node& owner) {
    if (Node* namesake = FieldDetail::NamesakeOf(field, owner)) value = FieldDetail::PartOf<T>(*namesake);
    if constexpr (!std::is_same_v<T, Node>) {
      if (!value && FieldDetail::IsRequired(field)) value = owner.Get<T>();
    }
  }
};

// "Back", {"call": "SetActive", "on": "glow", "with": true}, or a list of those.
template <class... Args>
struct Codec<BindableEvent<Args...>> {
  using Bindable = BindableEvent<Args...>;

  static void Read(Bindable& event, const Json& json, FieldReader& reader) { event.calls = reader.ReadCalls(json); }
  static Json Write(const Bindable&) { return {}; }
  static void Copy(Bindable& to, const Bindable& from, const CloneMap& map) {
    FieldDetail::CopyCalls(to.calls, from.calls, map);
  }
  static bool Empty(const Bindable& event) { return event.calls.empty(); }
};
