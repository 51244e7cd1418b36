/*
 * Collects the fields that a Describe lists, and does the part of the codecs' work that needs no
 * template. Writing and copying both run Describe to get addresses and then go through each
 * field's FieldType. Copying pairs the two lists by position, so a Describe whose fields vary
 * between calls would mix up values.
 */
#include "engine/assets/fields.h"

#include "engine/assets/template.h"

Field& Fields::Add(std::string_view name, void* address, const FieldType& type) {
  constexpr size_t kUsualCount = 16;
  if (list.empty()) list.reserve(kUsualCount);
  // The reference is meant for chaining rules at once; a later Add that outgrows the reserved 16
  // moves the list and leaves it dangling.
  return list.emplace_back(Field{name, address, &type});
}

namespace FieldDetail {

int64_t ReadInteger(const Json& json, int64_t min, uint64_t max) {
  const int64_t value = json.AsInteger();
  // A negative value is compared with min alone; cast to unsigned, -5 would look larger than
  // nearly any max.
  if (value < min || (value > 0 && static_cast<uint64_t>(value) > max)) {
    throw JsonError(fmt::format("must be from {} to {}", min, max));
  }
  return value;
}

int64_t ReadEnum(const Json& json, const EnumTable& names) {
  if (json.IsNumber()) return ReadInteger(json, INT32_MIN, INT32_MAX);
  if (json.IsArray()) {
    int64_t flags = 0;
    // Entries are combined bit by bit: values 1 and 4 give 5, and an empty list gives 0.
    for (const Json& flag : json.Items()) flags |= ReadEnum(flag, names);
    return flags;
  }
  if (const EnumTable::Entry* entry = names.Find(json.AsText())) return entry->value;
  std::vector<std::string_view> choices;
  for (const EnumTable::Entry& entry : names.Entries()) choices.push_back(entry.name);
  throw JsonError("", json.Dump(), fmt::format(" is none of {}", fmt::join(choices, ", ")));
}

const Json::Array& ReadItems(const Json& json, size_t exactCount) {
  if (json.Items().size() != exactCount) throw JsonError(fmt::format("expected a list of {}", exactCount));
  return json.Items();
}

Json WriteFields(const FieldReader::Describer& describe) {
  Fields fields;
  describe(fields);
  Json::Object members;
  for (const Field& field : fields.List()) {
    Json value = field.type->write(field.address);
    // The nameless field is the map of other keys; its members go beside the rest, not into an
    // object of their own.
    if (field.name.empty()) {
      members.insert(members.end(), value.Members().begin(), value.Members().end());
    } else {
      members.emplace_back(field.name, std::move(value));
    }
  }
  return members;
}

void CopyFields(const FieldReader::Describer& to, const FieldReader::Describer& from, const CloneMap& map) {
  Fields targets;
  Fields sources;
  to(targets);
  from(sources);
  for (size_t i = 0; i < sources.List().size(); ++i) {
    const Field& source = sources.List()[i];
    source.type->copy(targets.List().at(i).address, source.address, map);
  }
}

Json WriteAsset(Asset* asset) {
  if (!asset) return {};
  return asset->Path().empty() ? WriteFields(DescriberOf(*asset)) : Json(asset->Path());
}

void CopyCalls(std::vector<BoundCall>& to, const std::vector<BoundCall>& from, const CloneMap& map) {
  to = from;
  for (BoundCall& call : to) {
    // After the assignment the calls still name the original's objects. Ref(...) makes a separate
    // source, so that Copy does not read from what it is writing.
    FieldType::Copy(call.node, Ref(call.node), map);
    FieldType::Copy(call.component, Ref(call.component), map);
  }
}

Node* NamesakeOf(const Field& field, const Node& owner) { return owner.FindDescendant(field.name).Get(); }
bool IsRequired(const Field& field) { return field.required; }

void ThrowWrongClass(const Json& json, const std::type_info& wanted) {
  const std::string isNo = fmt::format(" is no {}", SimpleName(wanted));
  if (!json.IsText()) throw JsonError("this" + isNo);
  throw JsonError("", json.Dump(), isNo);
}

}  // namespace FieldDetail
