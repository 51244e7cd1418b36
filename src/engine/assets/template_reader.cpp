/*
 * Builds a tree of nodes from JSON in passes: nodes and named components first, then implied
 * components, then the components' fields. `BuildTree` and `ReadFields` walk the same JSON, and
 * the second finds its component or child by counting, so both must skip the same keys. Implied
 * components come in between, behind the named ones, so that the count holds. `Read` runs the
 * passes in this order and attaches the tree last.
 */
#include "engine/assets/template_reader.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/expansion.h"
#include "engine/assets/fields.h"
#include "engine/assets/types.h"
#include "engine/scene/node_builder.h"

namespace {

// For an empty key, key[0] is the terminating null, which is not upper case, so it names no
// component.
bool NamesComponent(const std::string& key) { return std::isupper(static_cast<unsigned char>(key[0])) != 0; }

// What follows a '#' only keeps keys apart: "AudioSource" and "AudioSource#2" both find
// AudioSource.
ComponentClass* ClassOf(const std::string& key) { return Types::FindComponent(key.substr(0, key.find('#'))); }

// `defaultZ` stays when two numbers are given: a position of [2, 2] ends in 0, a scale of [2, 2]
// in 1.
Vec3 ReadVector(const Json& json, float defaultZ, FieldReader& reader) {
  Vec3 vector{0, 0, defaultZ};
  Codec<Vec3>::Read(vector, json, reader);
  return vector;
}

}  // namespace

void TemplateReader::Read(const Json& json) {
  asset->root = NodeBuilder::NewTemplateRoot(asset->Path().empty() ? "object" : asset->Name());
  BuildTree(*asset->root, json);
  AddImplied(*asset->root);
  ReadFields(*asset->root, json);
  reader.node = nullptr;
  NodeBuilder::Attach(*asset->root);
}

void TemplateReader::BuildTree(Node& node, const Json& json) {
  if (json.Find(Expansion::kOnlyImplied))
    reader.Report("a key with slashes leads through this child, but there is none");
  for (const auto& [key, value] : json.Members()) {
    // The bindings are captured by name here and below: clang before 16 cannot capture a structured binding.
    if (!value.IsNull()) reader.Within(key, [&, &key = key, &value = value] { ReadProperty(node, key, value); });
  }
}

void TemplateReader::ReadProperty(Node& node, const std::string& key, const Json& value) {
  if (NamesComponent(key)) {
    ComponentClass* const type = ClassOf(key);
    if (!type) throw JsonError("unknown component type");
    NodeBuilder::AddComponent(node, *type);
  } else if (key == "children") {
    for (const auto& [name, child] : value.Members()) {
      if (!child.IsNull())
        reader.Within(name, [&, &name = name, &child = child] { BuildTree(NodeBuilder::AddChild(node, name), child); });
    }
  } else if (key == "name") {
    node.SetName(value.AsText());
  } else if (key == "tag") {
    node.SetTag(value.AsText());
  } else if (key == "layer") {
    node.SetLayer(Layers::Index(value.AsText()));
  } else if (key == "active") {
    NodeBuilder::SetActive(node, value.AsBool());
  } else if (key == "position") {
    node.SetLocalPosition(ReadVector(value, 0, reader));
  } else if (key == "rotation") {
    // A lone number turns about z; the vector codec would spread it over all three angles.
    node.SetLocalRotation(value.IsNumber() ? Math::RotationZ(static_cast<float>(value.AsNumber()))
                                           : Math::FromEuler(ReadVector(value, 0, reader)));
  } else if (key == "scale") {
    node.SetLocalScale(ReadVector(value, 1, reader));
  } else if (!key.starts_with('@')) {
    throw JsonError("unknown property of an object");
  }
}

// After the named components, which keep their places.
void TemplateReader::AddImplied(Node& node) {
  for (const Types::Implied& rule : Types::ImpliedComponents()) {
    const auto isIt = [&](const auto& component) { return component->ClassName() == rule.type->name; };
    // Asked after the earlier rules have added theirs, so a rule can depend on another's
    // component.
    if (std::ranges::any_of(node.Components(), isIt) || !rule.needs(node)) continue;
    // No JSON key leads `ReadComponent` to this component, so its rules are added here.
    AddRules(NodeBuilder::AddComponent(node, *rule.type));
  }
  for (Node* child : node.Children()) reader.Within("children/" + child->Name(), [&] { AddImplied(*child); });
}

// Walks the JSON as BuildTree did, so the components and children come up in the same order.
void TemplateReader::ReadFields(Node& node, const Json& json) {
  // `BuildTree` threw for such a child after its node was added, so the node counts but has
  // nothing to read.
  if (!json.IsObject()) return;
  size_t nextComponent = 0;
  for (const auto& [key, value] : json.Members()) {
    // Skips the keys that gave no component in `BuildTree`; counting one of them would shift the
    // later keys to the wrong components.
    if (value.IsNull() || !NamesComponent(key) || !ClassOf(key)) continue;
    Component& component = *node.Components().at(nextComponent++);
    reader.Within(key, [&, &value = value] { ReadComponent(component, value); });
  }
  if (!json["children"].IsObject()) return;
  size_t nextChild = 0;
  for (const auto& [name, child] : json["children"].Members()) {
    if (!child.IsNull())
      reader.Within("children/" + name, [&, &child = child] { ReadFields(*node.Children().at(nextChild++), child); });
  }
}

void TemplateReader::ReadComponent(Component& component, const Json& json) {
  bool enabled = true;
  reader.node = component.GetNode();
  reader.ReadFields(json, [&](Fields& fields) {
    fields("enabled", enabled);
    component.Describe(fields);
  });
  component.SetEnabled(enabled);
  AddRules(component);
}

void TemplateReader::AddRules(Component& component) {
  // `holder` keeps the tree alive as long as the rule, which refers to a component inside it.
  reader.AddRule([holder = asset, &component](Problems& problems) { component.Check(problems); });
}
