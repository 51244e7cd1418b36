#pragma once

#include <string>
#include <vector>

#include "engine/assets/json.h"
#include "engine/assets/problems.h"

class AssetFolder;

// Turns a file as written into plain JSON: "@extends", "@include", "@repeat" and variables (see docs/assets.md).
class Expansion {
 public:
  // Marks a child that only a key with slashes speaks of. If the mark outlasts the expansion, the key is misspelt.
  static constexpr std::string_view kOnlyImplied = "@implied";

  // Unfolds children's keys with slashes. Once for each file, before it is laid over anything.
  static void Prepare(Json& source);
  // Objects merge; anything else in `top` replaces what was there.
  static void Overlay(Json& base, const Json& top);

  Expansion(const AssetFolder& folder, Problems problems);

  // What is faulty is reported and becomes null.
  Json Expand(const Json& source);

 private:
  Json ExpandAt(std::string_view key, const Json& source);
  Json ExpandObject(const Json& source);
  Json ExpandChildren(const Json& children);
  Json WithBases(const Json& source, int depth) const;
  const Json& Source(const std::string& pathOrVariable) const;
  const Json& Variable(const std::string& name) const;

  const AssetFolder& folder;
  Problems problems;
  std::vector<std::string_view> place;
  Json::Object variables;  // the innermost last
};
