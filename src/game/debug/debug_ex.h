#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"

// Two tools for looking into things while developing: a text dump of a value for log lines, and wireframes of boxes
// and box casts in the debug lines.
namespace Quorvel::DebugEx {

// Which members a dump follows; 6 follows both.
enum class MemberType { Field = 2, Property = 4 };
constexpr int operator|(MemberType a, MemberType b) { return static_cast<int>(a) | static_cast<int>(b); }

// The members of a record, as its own `DebugMembers(const T&, Members&)` lists them: properties and fields, each in
// declaration order. A property may fail to be read; it is then left out.
class Members {
 public:
  template <class T>
  void Field(std::string name, const T& value);
  template <class T>
  void Property(std::string name, std::function<T()> read);

  struct Member {
    std::string name;
    MemberType kind;
    std::function<std::string(int memberTypes, int levels)> dump;
  };
  std::vector<Member> list;
};

std::string Dumped(std::string_view text);                    // "[text]", or "[null]" for a lone NUL
std::string Enclosed(const std::vector<std::string>& items);  // "{a b}"
std::string RecordText(const Members& members, int memberTypes, int levels);

template <class T>
concept Record = requires(const T& value, Members& members) {
  DebugMembers(value, members);
};

template <class T>
struct IsFunction : std::false_type {};
template <class R, class... Args>
struct IsFunction<std::function<R(Args...)>> : std::true_type {};

// A text of the value's members, `levels` deep, for a log line.
template <class T>
std::string GetStringDebug(const T& value, int memberTypes, int levels) {
  using V = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<V, std::nullptr_t> || std::is_same_v<V, std::nullopt_t>) {
    return "[null]";
  } else if constexpr (requires {
                         value.has_value();
                         *value;
                       }) {
    return value ? GetStringDebug(*value, memberTypes, levels) : "[null]";
  } else if constexpr (std::is_pointer_v<V>) {
    return value ? GetStringDebug(*value, memberTypes, levels) : "[null]";
  } else if constexpr (IsFunction<V>::value) {
    return "[" + std::string(typeid(V).name()) + "]";
  } else if constexpr (std::is_same_v<V, bool>) {
    return value ? "[True]" : "[False]";
  } else if constexpr (std::is_same_v<V, char>) {
    return Dumped(std::string_view(&value, 1));
  } else if constexpr (std::is_arithmetic_v<V>) {
    return Dumped(fmt::format("{}", value));
  } else if constexpr (std::is_enum_v<V>) {
    return Dumped(EnumName(value));  // the number, for a value without a name
  } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
    return Dumped(std::string_view(value));
  } else if constexpr (Record<V>) {
    Members members;
    DebugMembers(value, members);
    return RecordText(members, memberTypes, levels);
  } else if constexpr (requires { value.first, value.second; }) {
    // A pair has its two parts as fields.
    Members members;
    members.Field("first", value.first);
    members.Field("second", value.second);
    return RecordText(members, memberTypes, levels);
  } else if constexpr (std::ranges::range<V>) {
    std::vector<std::string> items;
    for (const auto& item : value) items.push_back(GetStringDebug(item, memberTypes, levels - 1));
    return Enclosed(items);
  } else {
    static_assert(Record<V>, "give the type a DebugMembers(const T&, Members&)");
  }
}

template <class T>
void Members::Field(std::string name, const T& value) {
  list.push_back({std::move(name), MemberType::Field,
                  [&value](int memberTypes, int levels) { return GetStringDebug(value, memberTypes, levels); }});
}

template <class T>
void Members::Property(std::string name, std::function<T()> read) {
  list.push_back({std::move(name), MemberType::Property, [read = std::move(read)](int memberTypes, int levels) {
                    return GetStringDebug(read(), memberTypes, levels);
                  }});
}

// A box by its centre and four front corners; each back corner is the reflection of the opposite front corner.
struct Box {
  Box(Vec3 origin, Vec3 halfExtents);
  Box(Vec3 origin, Vec3 halfExtents, Quat orientation);

  void Rotate(Quat orientation);

  Vec3 localBackTopLeft() const { return -localFrontBottomRight; }
  Vec3 localBackTopRight() const { return -localFrontBottomLeft; }
  Vec3 localBackBottomLeft() const { return -localFrontTopRight; }
  Vec3 localBackBottomRight() const { return -localFrontTopLeft; }
  Vec3 frontTopLeft() const { return origin + localFrontTopLeft; }
  Vec3 frontTopRight() const { return origin + localFrontTopRight; }
  Vec3 frontBottomLeft() const { return origin + localFrontBottomLeft; }
  Vec3 frontBottomRight() const { return origin + localFrontBottomRight; }
  Vec3 backTopLeft() const { return origin + localBackTopLeft(); }
  Vec3 backTopRight() const { return origin + localBackTopRight(); }
  Vec3 backBottomLeft() const { return origin + localBackBottomLeft(); }
  Vec3 backBottomRight() const { return origin + localBackBottomRight(); }

  Vec3 origin;
  Vec3 localFrontTopLeft;
  Vec3 localFrontTopRight;
  Vec3 localFrontBottomLeft;
  Vec3 localFrontBottomRight;
};

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation);
Vec3 CastCenterOnCollision(Vec3 origin, Vec3 direction, float hitDistance);

// Where the lines go: the debug lines of the development views, unless replaced.
using LineSink = std::function<void(Vec3 from, Vec3 to, Color color)>;
void SetLineSink(LineSink sink);

void DrawBox(const Box& box, Color color);
void DrawBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Color color);
void DrawBoxCastBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float distance, Color color);
void DrawBoxCastOnHit(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float hitDistance, Color color);

}  // namespace Quorvel::DebugEx
