#pragma once

#include <memory>
#include <type_traits>

#include "engine/assets/asset.h"
#include "engine/scene/node.h"

// An inert tree of objects, to be cloned. Every JSON file without an "@type" is one.
class TemplateAsset final : public Asset {
 public:
  Node& Root() const { return *root; }

 private:
  friend class TemplateReader;
  std::unique_ptr<Node> root;
};

// A template whose root carries a `T`; `Template<>` is any template. It can be read through `->`, and throws if it is
// used empty.
template <class T = Node>
class Template {
 public:
  Template() = default;
  Template(std::nullptr_t) {}
  // Empty when the root has no `T`.
  explicit Template(Shared<TemplateAsset> from) {
    if (!from) return;
    if constexpr (std::is_same_v<T, Node>) {
      source = &from->Root();
    } else {
      source = from->Root().Get<T>();
    }
    if (source) asset = std::move(from);
  }
  template <class U>
  requires(std::is_same_v<T, Node> || std::convertible_to<U*, T*>) Template(const Template<U>& other)
      : Template(other.GetAsset()) {}

  explicit operator bool() const { return static_cast<bool>(source); }
  T* operator->() const { return source.operator->(); }
  const Ref<T>& Source() const { return source; }
  const Shared<TemplateAsset>& GetAsset() const { return asset; }
  bool operator==(const Template&) const = default;

 private:
  Shared<TemplateAsset> asset;
  Ref<T> source;
};
