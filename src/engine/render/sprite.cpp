#include "engine/render/sprite.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <limits>
#include <list>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/backend/svg_document.h"

namespace {

constexpr size_t kRasterBudget = 64 << 20;  // bytes
constexpr float kLongestSide = 2048;        // pixels; every graphics card takes this
// A small drawing blown up further than this is a glow or a shade, which filtering serves as well.
constexpr float kLongestEnlargedSide = 1024;
constexpr float kShortestSide = 8;
// The ladder's steps are half an octave apart, so that a raster shrinks by less than bilinear filtering can cover.
constexpr float kStepsPerOctave = 2;
constexpr float kStepTolerance = 0.1f;  // of a step: a scale just above a rung still takes it
constexpr int kOffLadder = std::numeric_limits<int>::min();
// A drawing just come into view may show a raster of another size for a frame, one as fine at least, and not so much
// finer that shrinking it loses detail.
constexpr float kUnseenStandInFinest = 3;

struct Raster {
  Picture picture;
  int step;
  uint64_t lastDrawn;
};

float SideOf(const Raster& raster) { return std::max(raster.picture.Size().x, raster.picture.Size().y); }

size_t BytesOf(const Raster& raster) { return raster.picture.Pixels().pixels.size() * sizeof(Pixel); }

struct Cache {
  std::vector<std::list<Raster>*> sprites;
  std::vector<const Sprite*> ahead;  // those with rasters to make ahead, the longest waiting first
  Sprite::RasterStats stats;
  uint64_t drawnFrame = 0;
  int framesKept = 0;
  bool standInsForUnseen = false;
};

Cache& TheCache() {
  static Cache& cache = *new Cache;
  return cache;
}

// A raster, or the clear bitmap of one that could not be made and why. Alike on every thread, so that a drawing looks
// the same whether it was made ahead or when drawn; the reason is logged on the thread that draws.
struct Made {
  Bitmap bitmap;
  std::string failure;
};

Made Rasterise(const SvgDocument& document, int width, int height) {
  try {
    return {document.Rasterise(width, height), {}};
  } catch (const std::exception& failure) {
    return {Bitmap(width, height), failure.what()};
  }
}

// Makes rasters ahead on threads of its own, exactly as they would be made when drawn.
class Rasteriser {
 public:
  static constexpr int kThreads = 2;

  struct Job {
    const SvgDocument* document;
    int width;
    int height;
    Made made;
    bool started = false;
    bool done = false;
  };

  std::shared_ptr<Job> Add(const SvgDocument& document, Vec2 pixels, bool later) {
    auto job = std::make_shared<Job>(
        Job{.document = &document, .width = static_cast<int>(pixels.x), .height = static_cast<int>(pixels.y)});
    const std::lock_guard lock(mutex);
    if (threads.empty()) {
      for (int i = 0; i < kThreads; ++i) threads.emplace_back([this] { Run(); });
    }
    (later ? queueLater : queue).push_back(job);
    wake.notify_one();
    return job;
  }

  bool Done(const Job& job) {
    const std::lock_guard lock(mutex);
    return job.done;
  }

  // The job's raster. One that a thread has begun is waited for, since that is sooner done than making it again; one
  // that waits for the threads is made here and now.
  Made Take(Job& job) {
    std::unique_lock lock(mutex);
    if (job.started) {
      Wait(lock, job);
      return std::move(job.made);
    }
    Unqueue(job);
    lock.unlock();
    ++TheCache().stats.madeWhenDrawn;
    return Rasterise(*job.document, job.width, job.height);
  }

  // One waiting for the others is made before them.
  void Hasten(const Job& job) {
    const std::lock_guard lock(mutex);
    const auto same = [&](const std::shared_ptr<Job>& queued) { return queued.get() == &job; };
    if (const auto waiting = std::ranges::find_if(queueLater, same); waiting != queueLater.end()) {
      queue.push_back(*waiting);
      queueLater.erase(waiting);
    }
  }

  // Until a thread has made it, or the deadline has passed: whether it was made.
  bool Await(const Job& job, std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex);
    return finished.wait_until(lock, deadline, [&] { return job.done; });
  }

  // Waits if the thread has begun it.
  void Drop(Job& job) {
    std::unique_lock lock(mutex);
    if (!job.started) return Unqueue(job);
    Wait(lock, job);
  }

 private:
  void Wait(std::unique_lock<std::mutex>& lock, const Job& job) {
    if (job.done) return;
    const auto start = std::chrono::steady_clock::now();
    finished.wait(lock, [&] { return job.done; });
    TheCache().stats.msWaited +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }

  void Unqueue(const Job& job) {
    const auto same = [&](const std::shared_ptr<Job>& queued) { return queued.get() == &job; };
    std::erase_if(queue, same);
    std::erase_if(queueLater, same);
  }

  void Run() {
    std::unique_lock lock(mutex);
    while (true) {
      wake.wait(lock, [&] { return !queue.empty() || !queueLater.empty(); });
      std::deque<std::shared_ptr<Job>>& from = queue.empty() ? queueLater : queue;
      const std::shared_ptr<Job> job = from.front();
      from.pop_front();
      job->started = true;
      lock.unlock();
      Made made = Rasterise(*job->document, job->width, job->height);
      lock.lock();
      job->made = std::move(made);
      job->done = true;
      finished.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable finished;
  std::deque<std::shared_ptr<Job>> queue;
  std::deque<std::shared_ptr<Job>> queueLater;
  std::vector<std::thread> threads;
};

Rasteriser& TheRasteriser() {
  static Rasteriser& rasteriser = *new Rasteriser;  // its threads run to the end of the process
  return rasteriser;
}

// A raster being made ahead.
struct Pending {
  Vec2 pixels;
  int step;
  bool later;
  uint64_t wanted;  // the last frame that prepared it
  std::shared_ptr<Rasteriser::Job> job;
};

// Tells a scale that is at rest from one that is being animated.
class ScaleHistory {
 public:
  // Without a frame just before to go by, as in a screenshot, every scale is taken to be at rest. The frames on either
  // side of one that kept the last picture on screen count as following each other.
  bool NoteAndTellIfSteady(float scale) { return Note(scale) != Seen::Moving; }

  // Unseen: not drawn in the frame before, so there is nothing to go by.
  enum class Seen { Steady, Moving, Unseen };
  Seen Note(float scale) {
    const int shown = Time::FrameCount() - TheCache().framesKept;
    if (frame != shown) {
      before.swap(now);
      now.clear();
      if (frame + 1 != shown) before.clear();
      frame = shown;
    }
    const auto same = [&](float other) { return std::abs(other - scale) <= scale * 2e-5f; };
    if (std::ranges::none_of(now, same)) now.push_back(scale);
    if (before.empty()) return Seen::Unseen;
    return std::ranges::any_of(before, same) ? Seen::Steady : Seen::Moving;
  }

 private:
  int frame = -1;
  std::vector<float> now;
  std::vector<float> before;
};

Raster& Adopt(const Sprite& sprite, std::list<Raster>& rasters, Made made, int step) {
  if (!made.failure.empty()) {
    Log::Error("{} cannot be drawn at {} x {}, and shows nothing: {}", sprite.Path(), made.bitmap.width,
               made.bitmap.height, made.failure);
  }
  Cache& cache = TheCache();
  Raster& raster = rasters.emplace_back(Raster{Picture(std::move(made.bitmap)), step, cache.drawnFrame});
  ++cache.stats.made;
  cache.stats.bytes += BytesOf(raster);
  return raster;
}

// The longest side a raster of a drawing this long may have.
float LongestRaster(float side) { return Math::Clamp(2 * side, kLongestEnlargedSide, kLongestSide); }

// Whether a drawing is rasterised at exactly this scale: it fits and held it last frame too. A NaN never fits.
bool DrawnExactly(Vec2 size, float scale, ScaleHistory& history) {
  const float side = std::max(size.x, size.y);
  return side * scale <= LongestRaster(side) && history.NoteAndTellIfSteady(scale);
}

}  // namespace

struct Sprite::Source {
  Source(const Sprite* owner, const std::string& text) : owner(owner), document(text) {
    TheCache().sprites.push_back(&rasters);
  }
  ~Source() {
    if (!pending.empty()) std::erase(TheCache().ahead, owner);
    for (Pending& raster : pending) TheRasteriser().Drop(*raster.job);
    for (const Raster& raster : rasters) TheCache().stats.bytes -= BytesOf(raster);
    std::erase(TheCache().sprites, &rasters);
  }

  const Sprite* owner;
  SvgDocument document;
  std::list<Raster> rasters;
  ScaleHistory history;
  std::list<Pending> pending;
};

// Until it is decoded it is one transparent pixel.
Sprite::Sprite() : source(std::make_unique<Source>(this, R"(<svg width="1" height="1"/>)")) {}
Sprite::~Sprite() = default;

void Sprite::Decode(std::string bytes) {
  source = std::make_unique<Source>(this, bytes);
  size = source->document.Size();
  if (const auto point = source->document.Numbers("data-pivot", 2); !point.empty()) {
    pivot = {point[0] / size.x, 1 - point[1] / size.y};
  }
  if (const auto sides = source->document.Numbers("data-slice", 4); !sides.empty()) {
    if (std::ranges::min(sides) < 0 || sides[0] + sides[2] > size.x || sides[1] + sides[3] > size.y) {
      throw std::runtime_error("data-slice does not fit inside the drawing");
    }
    slice = {sides[0], sides[1], sides[2], sides[3]};
  }
}

Bitmap Sprite::Pixels() const { return Pixels(Math::RoundToInt(size.x), Math::RoundToInt(size.y)); }

Bitmap Sprite::Pixels(int width, int height) const {
  return source->document.Rasterise(std::max(width, 1), std::max(height, 1));
}

int Sprite::LadderStep(float scale, float& rung) const {
  const float side = std::max(size.x, size.y);
  const float finest = LongestRaster(side) / side;
  const float wanted = std::min(std::max(kShortestSide / side, scale), finest);
  const int step = static_cast<int>(std::ceil(std::log2(wanted) * kStepsPerOctave - kStepTolerance));
  rung = std::min(std::exp2(step / kStepsPerOctave), finest);
  return step;
}

const Picture& Sprite::PictureFor(float scale) const {
  float rung = 0;
  const int step = LadderStep(scale, rung);
  for (Raster& raster : source->rasters) {
    if (raster.step != step) continue;
    raster.lastDrawn = TheCache().drawnFrame;
    return raster.picture;
  }
  // A drawing whose size is being animated does not hold up the frame for each new rung it reaches: the rung is made
  // ahead, and the raster of it nearest in size stands in meanwhile (for a frame or two). So does one just come into
  // view in a frame, when it has a raster nearly as fine (made ahead for where it comes to rest, say).
  const ScaleHistory::Seen seen = source->history.Note(scale);
  if (seen != ScaleHistory::Seen::Steady && !source->rasters.empty()) {
    const float wanted = std::max(size.x, size.y) * rung;
    const bool moving = seen == ScaleHistory::Seen::Moving;
    Raster* nearest = nullptr;
    for (Raster& raster : source->rasters) {
      const float side = SideOf(raster);
      if ((moving || StandsInForUnseen(side, wanted)) &&
          (!nearest || std::abs(side - wanted) < std::abs(SideOf(*nearest) - wanted))) {
        nearest = &raster;
      }
    }
    if (nearest) {
      if (const Picture* made = Prepare(scale, false)) return *made;
      nearest->lastDrawn = TheCache().drawnFrame;
      return nearest->picture;
    }
  }
  return RasterAt(rung, step);
}

const Picture* Sprite::ExactPictureFor(float scale) const {
  const float side = std::max(size.x, size.y);
  if (side * scale > LongestRaster(side)) return nullptr;
  const ScaleHistory::Seen seen = source->history.Note(scale);
  if (seen == ScaleHistory::Seen::Moving) return nullptr;
  if (seen == ScaleHistory::Seen::Unseen && TheCache().standInsForUnseen) {
    // Made ahead, for the frame after, while a raster of another size stands in (PictureFor).
    const Vec2 pixels = glm::max(glm::round(size * scale), 1.0f);
    const bool made =
        std::ranges::any_of(source->rasters, [&](const Raster& raster) { return raster.picture.Size() == pixels; });
    const auto standsIn = [&](const Raster& raster) { return StandsInForUnseen(SideOf(raster), side * scale); };
    if (!made && std::ranges::any_of(source->rasters, standsIn)) {
      Prepare(scale, true);
      return nullptr;
    }
  }
  return &RasterAt(scale, kOffLadder);
}

bool Sprite::StandsInForUnseen(float made, float wanted) {
  return TheCache().standInsForUnseen && made >= wanted && made <= kUnseenStandInFinest * wanted;
}

bool Sprite::SetStandInsForUnseen(bool allowed) { return std::exchange(TheCache().standInsForUnseen, allowed); }

const Picture* Sprite::Prepare(float scale, bool exact, bool later) const {
  exact = exact && DrawnExactly(size, scale, source->history);
  int step = kOffLadder;
  if (!exact) {
    float rung = 0;
    step = LadderStep(scale, rung);
    scale = rung;
  }
  Cache& cache = TheCache();
  const Vec2 pixels = glm::max(glm::round(size * scale), 1.0f);
  for (Raster& raster : source->rasters) {
    if (raster.picture.Size() != pixels && (exact || raster.step != step)) continue;
    raster.lastDrawn = cache.drawnFrame;
    return &raster.picture;
  }
  std::list<Pending>& pending = source->pending;
  if (const auto queued = std::ranges::find(pending, pixels, &Pending::pixels); queued != pending.end()) {
    if (queued->later && !later) {
      queued->later = false;
      TheRasteriser().Hasten(*queued->job);
    }
    queued->wanted = cache.drawnFrame;
    return nullptr;
  }
  if (pending.empty()) cache.ahead.push_back(this);
  pending.push_back({pixels, step, later, cache.drawnFrame, TheRasteriser().Add(source->document, pixels, later)});
  return nullptr;
}

void Sprite::TakeRastersMadeAhead() {
  Cache& cache = TheCache();
  std::erase_if(cache.ahead, [&](const Sprite* sprite) {
    std::list<Pending>& pending = sprite->source->pending;
    std::erase_if(pending, [&](Pending& raster) {
      if (!TheRasteriser().Done(*raster.job)) return false;
      Adopt(*sprite, sprite->source->rasters, TheRasteriser().Take(*raster.job), raster.step);
      return true;
    });
    return pending.empty();
  });
}

bool Sprite::RasterisingAhead() { return !TheCache().ahead.empty(); }

bool Sprite::AwaitRastersMadeAhead(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
  for (const Sprite* sprite : TheCache().ahead) {
    for (const Pending& raster : sprite->source->pending) {
      if (!TheRasteriser().Await(*raster.job, deadline)) return false;
    }
  }
  return true;
}

void Sprite::FrameKept() { ++TheCache().framesKept; }
bool Sprite::RasterisingHidden() {
  const Cache& cache = TheCache();
  return std::ranges::any_of(cache.ahead, [&](const Sprite* sprite) {
    return std::ranges::any_of(sprite->source->pending, [&](const Pending& raster) {
      return !raster.later && raster.wanted + 1 == cache.drawnFrame;
    });
  });
}

const Picture& Sprite::RasterAt(float scale, int step) const {
  Cache& cache = TheCache();
  const Vec2 pixels = glm::max(glm::round(size * scale), 1.0f);
  std::list<Raster>& rasters = source->rasters;
  auto found = std::ranges::find_if(rasters, [&](const Raster& made) { return made.picture.Size() == pixels; });
  Raster* raster = found != rasters.end() ? &*found : nullptr;
  if (!raster) {
    std::list<Pending>& pending = source->pending;
    const auto ahead = std::ranges::find(pending, pixels, &Pending::pixels);
    if (ahead == pending.end()) {
      ++cache.stats.madeWhenDrawn;
      raster = &Adopt(*this, rasters,
                      Rasterise(source->document, static_cast<int>(pixels.x), static_cast<int>(pixels.y)), step);
    } else {
      // Wanted before it is ready.
      raster = &Adopt(*this, rasters, TheRasteriser().Take(*ahead->job), step);
      pending.erase(ahead);
      if (pending.empty()) std::erase(cache.ahead, this);
    }
  }
  if (step != kOffLadder) raster->step = step;
  raster->lastDrawn = cache.drawnFrame;
  return raster->picture;
}

Sprite::RasterStats Sprite::Rasters() { return TheCache().stats; }

void Sprite::TrimRasters() {
  Cache& cache = TheCache();
  while (cache.stats.bytes > kRasterBudget) {
    uint64_t oldest = cache.drawnFrame;
    for (const auto* rasters : cache.sprites) {
      for (const Raster& raster : *rasters) oldest = std::min(oldest, raster.lastDrawn);
    }
    if (oldest == cache.drawnFrame) break;
    for (auto* rasters : cache.sprites) {
      rasters->remove_if([&](const Raster& raster) {
        if (raster.lastDrawn == oldest) cache.stats.bytes -= BytesOf(raster);
        return raster.lastDrawn == oldest;
      });
    }
  }
  ++cache.drawnFrame;
}
