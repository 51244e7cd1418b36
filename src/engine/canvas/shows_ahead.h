#pragma once

#include <map>
#include <vector>

#include "engine/assets/asset.h"

class Image;
class Node;
class Sprite;

// What a tree whose drawings are made ahead (Canvas::PrepareHidden) may come to show besides what it shows as it
// stands: the pictures its set-up puts in, and the sizes its animations take its parts through.
class ShowsAhead {
 public:
  // The sizes at which a part may be seen beyond its resting one, as factors of its resting scale (1).
  struct Scales {
    std::vector<float> starts;  // where it comes into view, and then moves on
    std::vector<float> rests;   // where it stays a while
  };

  // `image` may come to show `sprite` in place of its own.
  void Picture(const Image& image, const Shared<Sprite>& sprite);
  // `node` may come into view scaled by this factor of its resting scale, or stay a while at it.
  void StartsAt(const Node& node, float factor);
  void RestsAt(const Node& node, float factor);

  const std::vector<Shared<Sprite>>* PicturesOf(const Image& image) const;
  // Of the node, times those of its parents up to `root`: all that theirs make together.
  Scales ScalesOf(const Node& node, const Node& root) const;

 private:
  std::map<const Image*, std::vector<Shared<Sprite>>> pictures;
  std::map<const Node*, Scales> scales;
};

// A component in such a tree that tells what it, or what it animates, may show.
class IShowsAhead {
 public:
  virtual void TellShows(ShowsAhead& shows) const = 0;

 protected:
  ~IShowsAhead() = default;
};
