#include "engine/render/graphics.h"

#include <array>
#include <memory>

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

class DrySurface final : public MemorySurface {
 public:
  void Draw(const Texture&, std::span<const SurfaceVertex>, std::span<const int>, const PixelRect&) override {}
};

struct Device {
  explicit Device(std::unique_ptr<Surface> target) : surface(std::move(target)) {}

  std::unique_ptr<Surface> surface;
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

void PaintScene(Painter& painter) {
  State& state = TheState();
  const int rastersBefore = Sprite::Rasters().made;
  painter.Begin(Display::Bounds(), Display::ToWindow({0, Display::Size().y}));
  painter.SetPreparing(state.coverTest && state.coverTest());
  for (const Ref<Camera>& camera : Camera::OnScreen()) {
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
                 .rasterised = Sprite::Rasters().made - rastersBefore,
                 .pictureBytes = atlas.Bytes() + Sprite::Rasters().bytes};
}

Surface& PaintSurface() {
  Device& device = TheDevice();
  device.surface->Begin(static_cast<int>(Display::WindowSize().x), static_cast<int>(Display::WindowSize().y));
  PaintScene(device.painter);
  return *device.surface;
}

}  // namespace

void Graphics::AttachWindow(SDL_Window* window) {
  DetachWindow();
  TheState().device = std::make_unique<Device>(CreateWindowSurface(window));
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

void Graphics::DrawFrame() { PaintSurface().Present(); }
Bitmap Graphics::Capture() { return PaintSurface().Read(); }
void Graphics::Screenshot(const std::string& file) { Capture().SavePng(file); }
void Graphics::DrawFrameDry() { PaintScene(TheDevice().dryPainter); }

void Graphics::Prepare(const std::function<void(Painter&)>& draw) {
  Painter& painter = TheDevice().dryPainter;
  painter.Begin(Display::Bounds(), Display::ToWindow({0, Display::Size().y}));
  const bool preparing = painter.SetPreparing(true, true);
  draw(painter);
  painter.SetPreparing(preparing);
  painter.End();
}

void Graphics::SetCoverTest(std::function<bool()> test) { TheState().coverTest = std::move(test); }

Event<Painter&>& Graphics::OnPass(DrawPass pass) { return TheState().passes.at(static_cast<size_t>(pass)); }
const Graphics::Stats& Graphics::LastFrame() { return TheState().stats; }
