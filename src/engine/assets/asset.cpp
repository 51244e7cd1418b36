/*
 * Derives an asset's name from its path, and copies an asset by creating a new object of its
 * registered class and carrying over the described fields.
 */
#include "engine/assets/asset.h"

#include "engine/assets/fields.h"
#include "engine/assets/types.h"

// Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is the name.
std::string Asset::Name() const { return path.substr(path.rfind('/') + 1); }

Shared<Asset> Asset::Copy() const {
  const std::string className = SimpleName(typeid(*this));
  const Types::AssetFactory create = Types::FindAsset(className);
  if (!create) throw std::logic_error(className + " is not registered, so it cannot be copied");
  const Shared<Asset> copy = create();
  copy->path = path;
  FieldDetail::CopyFields(FieldDetail::DescriberOf(*copy), FieldDetail::DescriberOf(*this), {});
  copy->OnLoaded();
  return copy;
}
