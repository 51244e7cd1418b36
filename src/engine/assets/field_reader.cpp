/*
 * Reads plain JSON into the fields that an object describes, with the place of each fault.
 * ReadFields matches keys with fields, Within keeps the path of keys and turns exceptions into
 * problems, and each field type's `read` may come back to this reader for assets, nodes or calls.
 * So a fault costs one field and reading goes on. Node references work only while `node` is set,
 * and rules are kept only when the caller passed a list. ReadPlain is the strict way in: it throws
 * the first fault and refuses assets.
 */
#include "engine/assets/field_reader.h"

#include <algorithm>

#include "engine/assets/asset_store.h"
#include "engine/assets/fields.h"

namespace {

// ReadFields does not report these as unknown, since they concern the asset as a whole and not one
// of its fields.
constexpr std::array<std::string_view, 3> kAssetKeys{"@type", "@ids", "@tags"};

void CheckBounds(const Field& field, const Json& json) {
  if (json.IsArray()) {
    // A list is held to the field's bounds item by item, at any depth.
    for (const Json& item : json.Items()) CheckBounds(field, item);
  }
  if (!json.IsNumber()) return;
  // Bounds are often written as floats, so compare as floats: 0.001 is then no less than 0.001f.
  const auto asFloat = [](double number) { return std::abs(number) < 1e30 ? static_cast<float>(number) : number; };
  const double value = json.AsNumber();
  // The smallest positive double as `min` means "above 0". It needs its own test, since it rounds
  // to 0 as a float and the comparison below would let 0 pass.
  if (field.min == std::numeric_limits<double>::min() && value <= 0) throw JsonError("must be above 0");
  if (asFloat(value) < asFloat(field.min)) throw JsonError(fmt::format("must be at least {:g}", field.min));
  if (asFloat(value) > asFloat(field.max)) throw JsonError(fmt::format("must be at most {:g}", field.max));
}

Argument ReadArgument(const Json& json) {
  if (json.IsNull()) return {};
  if (json.IsBool()) return json.AsBool();
  // Integers are asked for before numbers, so 3 is passed as an int and 3.5 as a float.
  if (json.IsInteger()) return static_cast<int>(FieldDetail::ReadInteger(json, INT32_MIN, INT32_MAX));
  if (json.IsNumber()) return static_cast<float>(json.AsNumber());
  return json.AsText();
}

Component* FindReceiver(const Node& node, std::string_view className, std::string_view method) {
  for (const auto& component : node.Components()) {
    // An empty class name matches any component, so the first one that has the method is taken.
    if ((className.empty() || component->ClassName() == className) && Methods::Find(*component, method)) {
      return component.get();
    }
  }
  return nullptr;
}

}  // namespace

FieldReader::FieldReader(std::string file, std::vector<Problem>& problems, std::vector<Rule>* rules)
    : file(std::move(file)), problems(problems), rules(rules) {}

void FieldReader::ReadPlain(const Json& json, void* value, const FieldType& type) {
  std::vector<Problem> problems;
  FieldReader reader("", problems, nullptr);
  reader.plain = true;
  if (reader.Read("", json, value, type)) return;
  // A JsonError is thrown on as it was caught, with its place. Other exceptions survive only as
  // text and are rebuilt from the first problem.
  if (reader.firstError) throw *reader.firstError;
  const Problem& first = problems.front();
  throw JsonError(first.place.empty() ? first.text : first.place + ": " + first.text);
}

bool FieldReader::Within(std::string_view key, const std::function<void()>& read) {
  // Errors in nested calls are caught there and do not arrive here as exceptions. Comparing the
  // number of problems is what reveals them.
  const size_t known = problems.size();
  if (!key.empty()) place.emplace_back(key);
  try {
    read();
  } catch (const JsonError& error) {
    if (plain && problems.empty()) firstError = error.At(Place());
    // Reported before the key is popped, so that the place still includes it.
    Report(error.what());
  } catch (const std::exception& error) {
    Report(error.what());
  }
  if (!key.empty()) place.pop_back();
  return problems.size() == known;
}

bool FieldReader::Read(std::string_view key, const Json& json, void* value, const FieldType& type) {
  // A null counts as success and leaves the value as it was.
  return json.IsNull() || Within(key, [&] { type.read(value, json, *this); });
}

void FieldReader::ReadFields(const Json& json, const Describer& describe) {
  Fields fields;
  describe(fields);

  Json::Object others;
  for (const auto& [key, value] : json.Members()) {
    // An unnamed field never matches a key, not even an empty one; it receives the leftovers
    // instead.
    const bool taken = !key.empty() && std::ranges::count(fields.List(), key, &Field::name) > 0;
    if (!taken && std::ranges::count(kAssetKeys, key) == 0) others.emplace_back(key, value);
  }

  for (const Field& field : fields.List()) {
    if (field.name.empty()) {
      // Taking the leftovers empties `others`, so the loop below has nothing to report as unknown.
      Read("", std::exchange(others, {}), field.address, *field.type);
    } else {
      Within(field.name, [&] { ReadField(field, json.Find(field.name)); });
    }
  }
  for (const auto& [key, value] : others) {
    if (!plain && !value.IsNull()) Within(key, [] { throw JsonError("unknown field"); });
  }
}

void FieldReader::ReadField(const Field& field, const Json* value) {
  const bool authored = value && !value->IsNull();
  if (authored) {
    CheckBounds(field, *value);
    field.type->read(field.address, *value, *this);
  } else if (!value && node && field.type->bind) {
    field.type->bind(field.address, field, *node);
  }
  // In plain mode a required field may be left out, but one that is written must still not be
  // empty.
  if (!field.required || (plain && !authored)) return;
  // A type with an emptiness test is judged by its final value, so a default or a bound object can
  // satisfy it. For other types the file must give a value.
  if (field.type->empty ? field.type->empty(field.address) : !authored) throw JsonError("is required");
}

void FieldReader::AddRule(std::function<void(Problems&)> check) {
  // The place is stored as text now, because `place` will have changed by the time the rule runs.
  if (rules) rules->push_back({file, Place(), std::move(check)});
}

void FieldReader::Report(std::string text) { problems.push_back({file, Place(), std::move(text)}); }

std::string FieldReader::Place() const { return fmt::to_string(fmt::join(place, "/")); }

Shared<Asset> FieldReader::ReadAsset(const Json& json, const std::type_info& fallback) {
  if (plain) throw JsonError("cannot refer to an asset from here");
  // An object is an asset written in place, and the field's own class serves when it has no
  // "@type". Text is a path.
  if (json.IsObject()) return AssetStore::The().Build(json, SimpleName(fallback), *this);
  const Shared<Asset> asset = AssetStore::The().Load(json.AsText());
  if (!asset) throw JsonError(fmt::format("there is no asset \"{}\"", json.AsText()));
  return asset;
}

Node& FieldReader::Resolve(std::string_view path) const {
  if (!node) throw JsonError("only a template can refer to objects");
  Ref<Node> found;
  // A leading dot starts at the node itself and a leading slash at the root. Any other path is
  // searched for from the node outwards.
  if (path.starts_with('.')) {
    found = node->Find(path);
  } else if (path.starts_with('/')) {
    Ref<Node> root = node;
    while (root->Parent()) root = root->Parent();
    found = root->Find(path.substr(1));
  } else if (!path.empty()) {
    const std::string_view first = path.substr(0, path.find('/'));
    // For "Panel/Icon" each scope is searched for "Panel", and then "Icon" is looked up from
    // there. If that fails, the search goes on from the parent, so the nearest match wins.
    for (Ref<Node> scope = node; scope && !found; scope = scope->Parent()) {
      const Ref<Node> start = scope->FindDescendant(first);
      // For "Panel" alone, first.size() + 1 is 6 but the path has 5 characters, and substr would
      // throw; min gives an empty rest instead.
      if (start) found = start->Find(path.substr(std::min(first.size() + 1, path.size())));
    }
  }
  if (!found) throw JsonError(fmt::format("there is no object \"{}\"", path));
  return *found;
}

Node& FieldReader::ReadNode(const Json& json) const { return Resolve(json.AsText()); }

std::vector<Node*> FieldReader::ReadChildren(const Json& json) const {
  const std::string_view path = json.AsText();
  if (!path.ends_with("/*")) throw JsonError("expected a list of objects, or a path that ends in \"/*\"");
  return Resolve(path == "/*" ? "/" : path.substr(0, path.size() - 2)).Children();
}

std::vector<BoundCall> FieldReader::ReadCalls(const Json& json) {
  if (!json.IsArray()) return {ReadCall(json)};
  std::vector<BoundCall> calls;
  for (size_t i = 0; i < json.Items().size(); ++i) {
    // Each call has its own Within, so a faulty one is reported and left out while the others
    // stay.
    Within(std::to_string(i), [&] { calls.push_back(ReadCall(json.Items()[i])); });
  }
  return calls;
}

BoundCall FieldReader::ReadCall(const Json& json) const {
  // The short form "Door.Open" is read as {"call": "Door.Open"}.
  if (json.IsText()) return ReadCall(Json::Object{{"call", json}});
  for (const auto& [key, value] : json.Members()) {
    if (key != "call" && key != "on" && key != "with") throw JsonError(fmt::format("unknown field \"{}\"", key));
  }
  const std::string_view name = json["call"].AsText();
  const size_t dot = name.find('.');
  const std::string_view className = dot == std::string_view::npos ? "" : name.substr(0, dot);
  const bool aimed = !json["on"].IsNull();

  // "Door.Open" gives the class "Door" and the method "Open". Without a dot, npos + 1 wraps to 0
  // and the whole name is the method.
  BoundCall call{&Resolve(aimed ? json["on"].AsText() : "."), nullptr, std::string(name.substr(dot + 1)),
                 ReadArgument(json["with"])};
  // A built-in call needs no component, so it keeps the node alone.
  if (BoundCall::IsBuiltIn(name)) return call;
  // With "on" only that node is tried. Without it the search climbs from the current node through
  // its parents and takes the first match.
  for (; call.node; call.node = aimed ? nullptr : call.node->Parent()) {
    call.component = FindReceiver(*call.node, className, call.method);
    if (call.component) return call;
  }
  throw JsonError(fmt::format("no component there exposes \"{}\"", name));
}

Tracked* CloneMap::CopyOf(Handle original) const {
  // Gives null both for a dead original and for one that is not among the pairs.
  if (!original.Alive()) return nullptr;
  const auto found = std::ranges::find(pairs, original, &std::pair<Handle, Tracked*>::first);
  return found == pairs.end() ? nullptr : found->second;
}
