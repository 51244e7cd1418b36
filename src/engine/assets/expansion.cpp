/*
 * Turns JSON as authored into plain JSON. Prepare unfolds slashed child keys when a file is
 * scanned, and Overlay is the merge on which extending and repeating rest. Expand then walks the
 * tree: an object is first merged with its bases, then its variables are evaluated, then its
 * members and children. `place` and `variables` act as stacks that follow the recursion, and both
 * are back at their former size when a level returns. A JsonError is caught at the level where it
 * arises, so only that value becomes null.
 */
#include "engine/assets/expansion.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/asset_folder.h"

namespace {

constexpr int kLongestChain = 32;
constexpr size_t kDeepestPlace = 120;

bool IsVariable(std::string_view text) {
  // "$index" is a variable, while "$5" and "$$x" are plain text. The cast is needed because
  // isalpha is undefined for negative char values.
  return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
}

// Wraps the child of "a/b/c" into the children of "b" and of "a", and answers "a" with that.
Json::Object::value_type Unfold(const std::string& key, Json child) {
  const size_t slash = key.rfind('/');
  if (slash == std::string::npos) return {key, std::move(child)};
  Json parent;
  parent.Set(Expansion::kOnlyImplied, true);
  // For "a/b/c" the first step puts "c" under an implied "b" and goes on with the key "a/b". The
  // next puts "b" under an implied "a", where no slash is left.
  parent.Set("children", nullptr).Set(key.substr(slash + 1), std::move(child));
  return Unfold(key.substr(0, slash), std::move(parent));
}

// One object for each child that "@repeat" asks for, holding what is that child's own.
Json::Array Repetitions(const Json& repeat) {
  constexpr int kMost = 1000;
  // A list gives one child for each item. The number 3 gives three empty objects, so those
  // children differ only in their "$index".
  if (repeat.IsArray()) return repeat.Items();
  const int64_t count = repeat.AsInteger();
  if (count < 0 || count > kMost) throw JsonError(fmt::format("must be from 0 to {}", kMost));
  return Json::Array(count, Json::Object());
}

}  // namespace

void Expansion::Prepare(Json& source) {
  if (source.IsArray()) std::ranges::for_each(source.Items(), Prepare);
  if (!source.IsObject()) return;
  // Members go first, so children further in are already unfolded when this object's own are.
  for (auto& [key, member] : source.Members()) Prepare(member);

  Json* const children = source.Find("children");
  if (!children || !children->IsObject()) return;
  Json unfolded = Json::Object();
  // Overlaying instead of setting lets keys meet: "a/b" and "a/c" end up as one "a" with two
  // children.
  for (auto& [key, child] : children->Members()) Overlay(unfolded, Json::Object{Unfold(key, std::move(child))});
  *children = std::move(unfolded);
}

void Expansion::Overlay(Json& base, const Json& top) {
  if (!base.IsObject() || !top.IsObject()) {
    // A list replaces a list as a whole; items are not merged.
    base = top;
    return;
  }
  // One overlay that really describes the child is enough to clear the mark. An implied `top`
  // never adds it to an existing object, but keeps it when copied whole to a key that the base
  // lacks.
  if (!top.Find(kOnlyImplied)) base.Erase(kOnlyImplied);
  for (const auto& [key, member] : top.Members()) {
    if (key == kOnlyImplied) continue;
    Json* const existing = base.Find(key);
    Overlay(existing ? *existing : base.Set(key, nullptr), member);
  }
}

Expansion::Expansion(const AssetFolder& folder, Problems problems) : folder(folder), problems(std::move(problems)) {}

Json Expansion::Expand(const Json& source) {
  const size_t outerVariables = variables.size();
  Json result;
  try {
    // Each pass through an include or a theme variable lengthens `place`, so a loop among them
    // ends here instead of exhausting the stack.
    if (place.size() > kDeepestPlace) throw JsonError("contains itself");
    if (source.IsObject()) {
      result = ExpandObject(source);
    } else if (source.IsArray()) {
      Json::Array items;
      for (const Json& item : source.Items()) items.push_back(ExpandAt(std::to_string(items.size()), item));
      result = std::move(items);
    } else if (source.IsText() && IsVariable(source.AsText())) {
      // Searching from the back finds the innermost definition. A local value was expanded when it
      // was defined, but a theme value is expanded here, where it is used.
      const auto local =
          std::ranges::find(variables.rbegin(), variables.rend(), source.AsText(), &Json::Object::value_type::first);
      result = local != variables.rend() ? local->second : ExpandAt(source.AsText(), Variable(source.AsText()));
    } else {
      // A doubled dollar escapes: "$$gold" becomes the text "$gold".
      result = source.IsText() && source.AsText().starts_with("$$") ? source.AsText().substr(1) : source;
    }
  } catch (const JsonError& error) {
    problems.At(fmt::to_string(fmt::join(place, "/"))).Report("{}", error.what());
  }
  // Drops the variables that this object defined, also after an error, so siblings do not see
  // them.
  variables.resize(outerVariables);
  return result;
}

Json Expansion::ExpandAt(std::string_view key, const Json& source) {
  place.push_back(key);
  Json result = Expand(source);
  place.pop_back();
  return result;
}

Json Expansion::ExpandObject(const Json& source) {
  // The included value stands for the whole object; members written beside "@include" are not
  // used.
  if (const Json* included = source.Find("@include")) return ExpandAt("@include", Source(included->AsText()));
  // WithBases removes "@extends" from its result, so this calls itself only once.
  if (source.Find("@extends")) return ExpandObject(WithBases(source, 0));

  for (const auto& [key, value] : source.Members()) {
    if (!IsVariable(key)) continue;
    // Expanded before it is added, so a definition can use the variables above it, and "$size"
    // defined through "$size" reads the outer one. All variables are ready before the first
    // member, wherever they stand in the object.
    Json expanded = ExpandAt(key, value);
    variables.emplace_back(key, std::move(expanded));
  }
  Json::Object members;
  for (const auto& [key, member] : source.Members()) {
    if (IsVariable(key)) continue;
    const bool children = key == "children" && member.IsObject();
    members.emplace_back(key, children ? ExpandChildren(member) : ExpandAt(key, member));
  }
  return members;
}

Json Expansion::ExpandChildren(const Json& children) {
  Json written = Json::Object();
  for (const auto& [key, child] : children.Members()) {
    const Json* const repeat = child.Find("@repeat");
    if (!repeat) {
      // Merges with what is there: a "coin1" written after a repeated "coin#" refines that one
      // copy.
      Overlay(written, Json::Object{{key, child}});
      continue;
    }
    const size_t mark = key.find('#');
    if (mark == std::string::npos) throw JsonError(fmt::format("the repeated child \"{}\" needs a # in its key", key));
    // A list's objects are expanded with their child, where "$index" is known.
    const Json::Array repetitions = Repetitions(repeat->IsArray() ? *repeat : ExpandAt("@repeat", *repeat));
    for (size_t index = 0; index < repetitions.size(); ++index) {
      // "$index" comes first so that the child's other variables can use it. The repetition is
      // laid on last, so its values win over the child's.
      Json copy = Json::Object{{"$index", index}};
      Overlay(copy, child);
      Overlay(copy, repetitions[index]);
      copy.Erase("@repeat");
      // With "coin#" and a count of 2, this writes "coin0" and "coin1".
      written.Set(std::string(key).replace(mark, 1, std::to_string(index)), std::move(copy));
    }
  }
  return ExpandAt("children", written);
}

// The object laid over all that it extends. Objects further in keep their own "@extends" until their turn.
Json Expansion::WithBases(const Json& source, int depth) const {
  const Json* const bases = source.Find("@extends");
  if (!bases) return source;
  // Files that extend each other would recurse without end, so the chain is cut off by its depth.
  if (depth > kLongestChain) throw JsonError("extends itself");

  Json result = Json::Object();
  // Bases are laid on in the order written, so a later one wins over an earlier one, and the
  // object itself wins over all.
  for (const Json& name : bases->IsArray() ? bases->Items() : Json::Array{*bases}) {
    const Json& base = Source(name.AsText());
    if (!base.IsObject()) throw JsonError(fmt::format("cannot extend \"{}\", which is no object", name.AsText()));
    Overlay(result, WithBases(base, depth + 1));
  }
  Overlay(result, source);
  // Overlaying `source` brought its own "@extends" along, which has been dealt with now.
  result.Erase("@extends");
  return result;
}

// A variable in scope, the innermost first, or else one of the theme.
const Json& Expansion::Source(const std::string& pathOrVariable) const {
  if (IsVariable(pathOrVariable)) {
    const auto local =
        std::ranges::find(variables.rbegin(), variables.rend(), pathOrVariable, &Json::Object::value_type::first);
    return local != variables.rend() ? local->second : Variable(pathOrVariable);
  }
  const AssetFolder::Entry* const entry = folder.Find(pathOrVariable);
  // Only a source is asked for, not isAsset, so a fragment whose name starts with an underscore
  // can be included or extended.
  if (!entry || !entry->source) throw JsonError(fmt::format("there is no readable JSON file \"{}\"", pathOrVariable));
  return *entry->source;
}

const Json& Expansion::Variable(const std::string& name) const {
  const Json* const value = folder.Theme().Find(name);
  if (!value) throw JsonError(fmt::format("unknown variable {}", name));
  return *value;
}
