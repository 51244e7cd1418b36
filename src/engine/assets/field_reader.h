#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/json.h"
#include "engine/assets/problems.h"

class Component;
class Node;
struct BoundCall;
struct Field;
struct FieldType;

// Reads JSON into fields, and knows where in which file it is. A codec reports a wrong value by throwing a JsonError.
class FieldReader {
 public:
  using Describer = std::function<void(Fields&)>;

  // A class's own rules. They run in the asset check, after everything is loaded.
  struct Rule {
    std::string file;
    std::string place;
    std::function<void(Problems&)> check;
  };

  // For a file of the resource folder. `rules` is null outside the asset check.
  FieldReader(std::string file, std::vector<Problem>& problems, std::vector<Rule>* rules);
  // For JSON from anywhere else, which can refer to no asset.
  static void ReadPlain(const Json& json, void* value, const FieldType& type);

  // Reads the value found under `key`. A fault is recorded there, and reading goes on; answers whether all went well.
  bool Within(std::string_view key, const std::function<void()>& read);
  bool Read(std::string_view key, const Json& json, void* value, const FieldType& type);
  void ReadFields(const Json& json, const Describer& describe);
  void AddRule(std::function<void(Problems&)> check);
  bool WantsRules() const { return rules != nullptr; }
  void Report(std::string text);

  // A path, or an asset written in place; `fallback` is the class of one that names none.
  Shared<Asset> ReadAsset(const Json& json, const std::type_info& fallback);
  Node& ReadNode(const Json& json) const;
  std::vector<Node*> ReadChildren(const Json& json) const;  // "cards/*"
  std::vector<BoundCall> ReadCalls(const Json& json);

  // The object whose components are being read, which references start from.
  Node* node = nullptr;

 private:
  void ReadField(const Field& field, const Json* value);
  std::string Place() const;
  Node& Resolve(std::string_view path) const;
  BoundCall ReadCall(const Json& json) const;

  std::string file;
  std::vector<std::string> place;
  std::vector<Problem>& problems;
  std::vector<Rule>* rules;
  bool plain = false;
  std::optional<JsonError> firstError;  // of a plain reading, as it was thrown
};

// Which copy belongs to which original, while a subtree is cloned.
class CloneMap {
 public:
  void Add(const Tracked& original, Tracked& copy) { pairs.emplace_back(original.Lifetime(), &copy); }
  Tracked* CopyOf(Handle original) const;  // null for what lies outside the subtree

 private:
  std::vector<std::pair<Handle, Tracked*>> pairs;
};
