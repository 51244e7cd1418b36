/*
 * Turns JSON into the engine's small value types and back, and takes several short spellings for
 * one value. `PlainCodec::Read` picks a `Parse` overload, which may read its parts through
 * `Parsed`; `Write` picks a `Spell` overload, or hands a number or bool straight to `Json`.
 * Writing gives the full spelling whatever was read, so a colour read from text is written as four
 * channels.
 */
#include <cmath>

#include "engine/assets/fields.h"

namespace {

void Parse(bool& value, const Json& json) { value = json.AsBool(); }
void Parse(double& value, const Json& json) { value = json.AsNumber(); }
void Parse(Json& value, const Json& json) { value = json; }

void Parse(float& value, const Json& json) {
  // Checked on the double: 1e39 fits there but is beyond a float, and casting it would be
  // undefined.
  if (std::abs(json.AsNumber()) > std::numeric_limits<float>::max()) throw JsonError("is too large");
  value = static_cast<float>(json.AsNumber());
}

template <class T>
T Parsed(const Json& json);

template <int kSize>
void Parse(glm::vec<kSize, float>& vector, const Json& json) {
  // A lone number fills every component, so 2 is (2, 2, 2).
  if (json.IsNumber()) {
    vector = glm::vec<kSize, float>(Parsed<float>(json));
    return;
  }
  int count = kSize;
  // Two entries for a three-part vector leave z as the caller had it: [3, 4] read into (0, 0, 1)
  // gives (3, 4, 1).
  if constexpr (kSize == 3) {
    if (json.Items().size() == 2) count = 2;
  }
  const Json::Array& items = FieldDetail::ReadItems(json, count);
  for (int i = 0; i < count; ++i) Parse(vector[i], items[i]);
}

void Parse(Rect& rect, const Json& json) {
  const auto edges = Parsed<Vec4>(json);
  rect = {{edges.x, edges.y}, {edges.z, edges.w}};
}

void Parse(Color& color, const Json& json) {
  // Two entries are a colour, in whatever spelling, and its alpha: ["#ff0000", 0.5]. This comes
  // before the other arrays, which are read as four channels.
  if (json.IsArray() && json.Items().size() == 2) {
    color = Parsed<Color>(json.Items()[0]).WithAlpha(Parsed<float>(json.Items()[1]));
  } else if (json.IsArray()) {
    const auto channels = Parsed<Vec4>(json);
    color = {channels.r, channels.g, channels.b, channels.a};
  } else if (const std::optional<Color> parsed = Color::Parse(json.AsText())) {
    color = *parsed;
  } else {
    throw JsonError(fmt::format("{} is no colour; write \"#rrggbb\" or \"#rrggbbaa\"", json.Dump()));
  }
}

enum class Tangents { Flat, Linear, Smooth, Step };

struct AuthoredCurve {
  void Describe(Fields& fields) {
    fields("keys", keys);
    fields("tangents", tangents);
    fields("wrap", wrap);
    fields("preWrap", preWrap);
  }

  std::vector<std::vector<float>> keys;
  Tangents tangents = Tangents::Flat;
  WrapMode wrap = WrapMode::Clamp;
  std::optional<WrapMode> preWrap;
};

Curve::Key MakeKey(const AuthoredCurve& curve, size_t index) {
  const std::vector<float>& key = curve.keys[index];
  // Tangents written with the key win over the curve's setting. A third number alone serves both
  // sides: [0, 1, 2] has 2 in and out, [0, 1, 2, 3] has 2 in and 3 out.
  if (key.size() > 2) return {key[0], key[1], key[2], key.back()};

  // Two keys at the same time give 0 instead of a division by zero. That also covers the ends,
  // where the key stands in for its missing neighbour.
  const auto slope = [](const auto& from, const auto& to) {
    return to[0] == from[0] ? 0 : (to[1] - from[1]) / (to[0] - from[0]);
  };
  const auto& before = curve.keys[index > 0 ? index - 1 : index];
  const auto& after = curve.keys[std::min(index + 1, curve.keys.size() - 1)];
  // With the keys [0, 0], [1, 2] and [3, 4], the middle one gets 2 in and 1 out when linear, and
  // 4/3 on both sides when smooth.
  switch (curve.tangents) {
    case Tangents::Linear:
      return {key[0], key[1], slope(before, key), slope(key, after)};
    case Tangents::Smooth:
      return {key[0], key[1], slope(before, after), slope(before, after)};
    case Tangents::Step:
      return {key[0], key[1], INFINITY, INFINITY};
    default:
      return {key[0], key[1]};
  }
}

void Parse(Curve& curve, const Json& json) {
  if (json.IsNumber()) {
    curve = Curve::Constant(Parsed<float>(json));
    return;
  }
  AuthoredCurve authored;
  json.IsArray() ? FromJson(json, authored.keys) : FromJson(json, authored);
  if (json.IsObject() && !json.Find("keys")) throw JsonError("a curve needs \"keys\"");
  // All keys are checked before the first is made, since `MakeKey` reads two numbers of a key and
  // of its neighbours unasked.
  for (const std::vector<float>& key : authored.keys) {
    if (key.size() < 2 || key.size() > 4) throw JsonError("a key is [time, value] and at most two tangents");
  }
  std::vector<Curve::Key> keys;
  for (size_t i = 0; i < authored.keys.size(); ++i) keys.push_back(MakeKey(authored, i));
  curve = Curve(std::move(keys), authored.wrap);
  curve.preWrap = authored.preWrap.value_or(authored.wrap);
}

void Parse(Gradient& gradient, const Json& json) {
  // The first entry decides: an array there means [time, colour] stops, anything else a single
  // colour, which becomes one stop at 0. An empty array gives a gradient without stops.
  if (!json.IsArray() || (!json.Items().empty() && !json.Items()[0].IsArray())) {
    gradient = Gradient({{0, Parsed<Color>(json)}});
    return;
  }
  std::vector<Gradient::Stop> stops;
  for (const Json& stop : json.Items()) {
    const Json::Array& pair = FieldDetail::ReadItems(stop, 2);
    stops.push_back({Parsed<float>(pair[0]), Parsed<Color>(pair[1])});
  }
  gradient = Gradient(std::move(stops));
}

template <class Value, class OverTime>
void Parse(MinMaxOf<Value, OverTime>& range, const Json& json) {
  if (!json.IsObject()) {
    range = {Parsed<Value>(json)};
  } else if (json.Find("min") && json.Find("max")) {
    range = {Parsed<Value>(json["min"]), Parsed<Value>(json["max"])};
  } else if (json.Find("curve")) {
    range = {Parsed<OverTime>(json["curve"])};
  } else if (json.Find("curveMin") && json.Find("curveMax")) {
    // Starts as a single curve, the upper one; the lower curve and the mode then make it two.
    range = {Parsed<OverTime>(json["curveMax"])};
    range.curveMin = Parsed<OverTime>(json["curveMin"]);
    range.mode = MinMaxMode::TwoCurves;
  } else {
    throw JsonError("expected \"min\" and \"max\", \"curve\", or \"curveMin\" and \"curveMax\"");
  }
}

void Parse(LayerMask& mask, const Json& json) {
  mask = {};
  for (const Json& name : json.Items()) mask.bits |= Layers::Mask({name.AsText()}).bits;
}

// Defined below the `Parse` overloads because its call finds only those declared above it:
// argument-dependent lookup does not reach into the unnamed namespace. A new overload belongs
// above it too.
template <class T>
T Parsed(const Json& json) {
  T value{};
  Parse(value, json);
  return value;
}

Json Spell(const Json& value) { return value; }
Json Spell(Color color) { return Json::Array{color.r, color.g, color.b, color.a}; }
Json Spell(const Rect& rect) { return Json::Array{rect.min.x, rect.min.y, rect.max.x, rect.max.y}; }

template <int kSize>
Json Spell(glm::vec<kSize, float> vector) {
  Json::Array items;
  for (int i = 0; i < kSize; ++i) items.emplace_back(vector[i]);
  return items;
}

Json Spell(const Curve& curve) {
  Json::Array keys;
  // Each key is written with both its tangents, so "tangents" is not needed and reading takes the
  // four-number path of `MakeKey`.
  for (const Curve::Key& key : curve.Keys())
    keys.push_back(Spell(Vec4(key.time, key.value, key.inTangent, key.outTangent)));
  return Json::Object{{"keys", keys}, {"wrap", EnumName(curve.postWrap)}, {"preWrap", EnumName(curve.preWrap)}};
}

Json Spell(const Gradient& gradient) {
  Json::Array stops;
  for (const Gradient::Stop& stop : gradient.Stops()) stops.emplace_back(Json::Array{stop.time, Spell(stop.color)});
  return stops;
}

template <class Value, class OverTime>
Json Spell(const MinMaxOf<Value, OverTime>& range) {
  switch (range.mode) {
    case MinMaxMode::TwoConstants:
      return Json::Object{{"min", Codec<Value>::Write(range.min)}, {"max", Codec<Value>::Write(range.max)}};
    case MinMaxMode::Curve:
      return Json::Object{{"curve", Spell(range.curveMax)}};
    case MinMaxMode::TwoCurves:
      return Json::Object{{"curveMin", Spell(range.curveMin)}, {"curveMax", Spell(range.curveMax)}};
    default:
      // A single constant is kept in `max`, as a single curve is in `curveMax`.
      return Codec<Value>::Write(range.max);
  }
}

Json Spell(LayerMask mask) {
  Json::Array names;
  for (int layer = 0; layer < Layers::kCount; ++layer) {
    // Files give layers by name, so a set layer without one is left out.
    if (mask.Has(layer) && !Layers::Name(layer).empty()) names.emplace_back(Layers::Name(layer));
  }
  return names;
}

}  // namespace

template <class T>
void PlainCodec<T>::Read(T& value, const Json& json, FieldReader&) {
  Parse(value, json);
}

template <class T>
Json PlainCodec<T>::Write(const T& value) {
  if constexpr (std::is_arithmetic_v<T>) {
    return value;
  } else {
    return Spell(value);
  }
}

// The members are defined in this source file, so a type that others use needs its line here to
// link.
template struct PlainCodec<bool>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Vec4>;
template struct PlainCodec<Rect>;
template struct PlainCodec<Color>;
template struct PlainCodec<Curve>;
template struct PlainCodec<Gradient>;
template struct PlainCodec<MinMax>;
template struct PlainCodec<MinMaxColor>;
template struct PlainCodec<LayerMask>;
template struct PlainCodec<Json>;
