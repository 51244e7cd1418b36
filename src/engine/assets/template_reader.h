#pragma once

#include "engine/assets/field_reader.h"
#include "engine/assets/template.h"

// Builds a template's tree from its expanded JSON.
class TemplateReader {
 public:
  TemplateReader(Shared<TemplateAsset> asset, FieldReader& reader) : asset(std::move(asset)), reader(reader) {}

  void Read(const Json& json);

 private:
  // All objects and components exist before any field is read, so that a field can refer to any of them.
  void BuildTree(Node& node, const Json& json);
  void ReadProperty(Node& node, const std::string& key, const Json& value);
  void AddImplied(Node& node);
  void AddRules(Component& component);
  void ReadFields(Node& node, const Json& json);
  void ReadComponent(Component& component, const Json& json);

  Shared<TemplateAsset> asset;
  FieldReader& reader;
};
