#include "engine/render/graphics.h"

#include <array>
#include <chrono>
#include <memory>
#include <optional>

#include "engine/core/time.h"
#include "engine/render/backend/atlas.h"
#include "engine/render/backend/memory_surface.h"
#include "engine/render/backend/window_surface.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/loose_drawings.h"
#include "engine/render/painter.h"
#include "engine/render/render_list.h"
#include "engine/render/sprite.h"

namespace {

using Clock = std::chrono::steady_clock;

// However long what a cover hid takes to rasterise, the frames go on after this.
constexpr Clock::duration kLongestCoverHold = std::chrono::milliseconds(200);

// Lets a painter go through all its work while the triangles are dropped. Since it never looks at
// the texture, it can share an atlas made on another kind of surface.
class DrySurface final : public MemorySurface {
 public:
  void Draw(const Texture&, std::span<const SurfaceVertex>, std::span<const int>, const PixelRect&) override {}
};

struct Device {
  explicit Device(std::unique_ptr<Surface> target) : surface(std::move(target)) {}

  std::unique_ptr<Surface> surface;
  // Members are destroyed in reverse order, so the painters go before the atlas, and the atlas
  // with its textures before the surface. Moving the surface below it would break this.
  Atlas atlas{*surface};
  Painter painter{*surface, atlas};
  DrySurface drySurface;
  Painter dryPainter{drySurface, atlas};
};

struct State {
  SDL_Window* window = nullptr;
  std::unique_ptr<Device> device;
  std::array<Event<Painter&>, 2> passes;
  std::function<bool()> coverTest;
  std::function<void()> undrawn;
  bool covered = false;  // the last frame drawn
  int drawnFrame = -1;   // Time::FrameCount of the last frame drawn
  std::optional<Clock::time_point> holdingSince;
  Graphics::Stats stats;
};

State& TheState() {
  static State& state = *new State;
  return state;
}

Device& TheDevice() {
  State& state = TheState();
  if (!state.device) state.device = std::make_unique<Device>(std::make_unique<MemorySurface>());
  return *state.device;
}

bool Covered() {
  const State& state = TheState();
  return state.coverTest && state.coverTest();
}

// In a new frame, after one with a cover: whether the cover should stay on screen, since it has gone while what it hid
// is still being rasterised ahead. Asks the cover test when it answers no.
bool HoldCover(std::optional<bool>& covered) {
  State& state = TheState();
  // Leaves the optional empty, so PaintScene asks the cover test itself. A second drawing within
  // one frame is not held.
  if (!state.covered || state.drawnFrame == Time::FrameCount() || !Sprite::RasterisingHidden()) return false;
  // The answer goes back to the caller, which spares a second call of the test in this frame. A
  // cover that is still there is painted as usual.
  if (*(covered = Covered())) return false;
  const Clock::time_point now = Clock::now();
  // The clock starts with the first held frame, and PaintScene stops it.
  if (!state.holdingSince) state.holdingSince = now;
  if (now - *state.holdingSince >= kLongestCoverHold) return false;
  if (state.undrawn) state.undrawn();
  Sprite::FrameKept();
  Sprite::TakeRastersMadeAhead();
  // The counts of drawing stay at their defaults, since nothing was drawn; only the memory in use
  // is filled in.
  state.stats = {.pictureBytes = TheDevice().atlas.Bytes() + Sprite::Rasters().bytes, .held = true};
  return true;
}

void PaintScene(Painter& painter, std::optional<bool> covered = std::nullopt) {
  State& state = TheState();
  // The raster count runs on across frames, so the statistics take the difference.
  const int rastersBefore = Sprite::Rasters().madeWhenDrawn;
  // The second argument is the screen's top left corner in window pixels: (140, 0) for a window of
  // 1000 x 960.
  painter.Begin(Display::Bounds(), Display::ToWindow({0, Display::Size().y}));
  state.covered = covered ? *covered : Covered();
  state.drawnFrame = Time::FrameCount();
  state.holdingSince.reset();
  // Under a cover the cameras are only prepared. The mode is switched off before the passes, which
  // are therefore drawn either way.
  painter.SetPreparing(state.covered);
  for (const Ref<Camera>& camera : Camera::OnScreen()) {
    // Drawing one camera can destroy another, so each reference is tested when its turn comes.
    if (camera) camera->Draw(painter, Display::Bounds());
  }
  if (const Ref<Camera> main = Camera::Main()) LooseDrawings::DrawDebugLines(painter, main->CurrentView());
  painter.SetPreparing(false);
  for (const Event<Painter&>& pass : state.passes) pass.RaiseGuarded(painter);
  painter.End();

  Atlas& atlas = TheDevice().atlas;
  atlas.EndFrame();
  Sprite::TrimRasters();
  Sprite::TakeRastersMadeAhead();
  state.stats = {.drawCalls = painter.DrawCalls(),
                 .triangles = painter.Triangles(),
                 .renderers = RenderList::TakeDrawnCount(),
                 .rasterised = Sprite::Rasters().madeWhenDrawn - rastersBefore,
                 .pictureBytes = atlas.Bytes() + Sprite::Rasters().bytes};
}

// In the frames shown one after another, a drawing just come into view may stand in with a raster of another size for
// a frame; a capture shows every drawing as it is at rest.
class StandInsForUnseen {
 public:
  StandInsForUnseen() : before(Sprite::SetStandInsForUnseen(true)) {}
  StandInsForUnseen(const StandInsForUnseen&) = delete;
  StandInsForUnseen& operator=(const StandInsForUnseen&) = delete;
  // Puts back the earlier setting, also when painting throws.
  ~StandInsForUnseen() { Sprite::SetStandInsForUnseen(before); }

 private:
  bool before;
};

Surface& PaintSurface(std::optional<bool> covered = std::nullopt) {
  Device& device = TheDevice();
  device.surface->Begin(static_cast<int>(Display::WindowSize().x), static_cast<int>(Display::WindowSize().y));
  PaintScene(device.painter, covered);
  return *device.surface;
}

}  // namespace

void Graphics::AttachWindow(SDL_Window* window) {
  // The old renderer must be gone first, as SDL allows a window only one.
  DetachWindow();
  TheState().device = std::make_unique<Device>(CreateWindowSurface(window));
  // Set only once the device exists: if creating it throws, no window is attached and TheDevice
  // falls back to memory.
  TheState().window = window;
  SyncWindowSize();
}

void Graphics::DetachWindow() {
  TheState().device.reset();
  TheState().window = nullptr;
}

void Graphics::SyncWindowSize() {
  if (!TheState().window) return;
  const Vec2 size = DrawableSize(TheState().window);
  Display::SetWindowSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

void Graphics::ResetDevice() { TheDevice().atlas.Clear(); }

void Graphics::DrawFrame() {
  std::optional<bool> covered;
  // Nothing is presented for a held frame, so the window keeps showing the last one.
  if (HoldCover(covered)) return;
  const StandInsForUnseen standIns;
  PaintSurface(covered).Present();
}
Bitmap Graphics::Capture() { return PaintSurface().Read(); }
void Graphics::Screenshot(const std::string& file) { Capture().SavePng(file); }
void Graphics::DrawFrameDry() {
  std::optional<bool> covered;
  if (HoldCover(covered)) return;
  const StandInsForUnseen standIns;
  PaintScene(TheDevice().dryPainter, covered);
}

void Graphics::Prepare(const std::function<void(Painter&)>& draw) {
  Painter& painter = TheDevice().dryPainter;
  painter.Begin(Display::Bounds(), Display::ToWindow({0, Display::Size().y}));
  // The earlier mode is put back below. The dry painter fills the shared atlas, so what is drawn
  // here is ready for the real one.
  const bool preparing = painter.SetPreparing(true, true);
  draw(painter);
  painter.SetPreparing(preparing);
  painter.End();
}

void Graphics::SetCoverTest(std::function<bool()> test, std::function<void()> undrawn) {
  TheState().coverTest = std::move(test);
  TheState().undrawn = std::move(undrawn);
}

// The array has one event for each pass; at() throws for a value outside it.
Event<Painter&>& Graphics::OnPass(DrawPass pass) { return TheState().passes.at(static_cast<size_t>(pass)); }
const Graphics::Stats& Graphics::LastFrame() { return TheState().stats; }
