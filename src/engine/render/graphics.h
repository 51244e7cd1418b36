#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/shared.h"
#include "engine/render/bitmap.h"

class Material;
class Mesh;
class Painter;
struct SDL_Window;

// What is drawn after the cameras, in this order.
enum class DrawPass { Interface, Last };

// Drawing reads the scene and changes nothing in it: a game plays out the same whether its frames are drawn or not.
namespace Graphics {

// Without a window, frames are drawn into memory at the size given to Display::SetWindowSize; that needs no set-up.
// With one, Display follows the window's size in pixels. Throws when the window cannot be drawn to.
void AttachWindow(SDL_Window* window);
void DetachWindow();  // before the window is destroyed
// Call it when the window's size changed, so that the next frame is laid out for it.
void SyncWindowSize();
// Call it when the graphics device has lost its textures.
void ResetDevice();

// Draws the scene as it stands and shows it. It does not wait for the display. When a cover that hid the cameras has
// just gone while what it hid is still being rasterised ahead, the frame shows nothing new, so that the last picture,
// with the cover, stays on screen a little longer (a fifth of a second at most) in the place of a frame that would make
// those rasters itself.
void DrawFrame();
// These draw a frame of the whole window. The second writes a PNG, and throws when it cannot.
Bitmap Capture();
void Screenshot(const std::string& file);
// Does all the work of a frame but filling the pixels (drawings are still rasterised), for benchmarks. It keeps the
// cover as DrawFrame does.
void DrawFrameDry();

Event<Painter&>& OnPass(DrawPass pass);
// For a pass that may hide the whole screen: asked before the cameras draw, and when it answers so, what they would
// show is only made ready (Painter::SetPreparing). `undrawn` is called when the frame that asked is not drawn after
// all.
void SetCoverTest(std::function<bool()> test, std::function<void()> undrawn);

// Runs a drawing that shows nothing: the drawings it would draw are rasterised ahead, on a thread of their own, at the
// sizes it would draw them, so that they show at once when they are drawn. They wait for what is hidden on screen.
void Prepare(const std::function<void(Painter&)>& draw);

// Draws a mesh that has no renderer, in this frame only, over the renderers of every camera that sees the layer.
void DrawMesh(Shared<Mesh> mesh, const Mat4& world, Shared<Material> material, int layer = 0);

// A line in the world, over all that the main camera draws, for this frame and `seconds` of scaled time more.
// Ignored unless debug lines are shown.
void DebugLine(Vec2 from, Vec2 to, Color color = Color::White(), float seconds = 0);
void ShowDebugLines(bool show);

// Of the last frame drawn.
struct Stats {
  int drawCalls = 0;
  int triangles = 0;
  int renderers = 0;        // that were in view
  int rasterised = 0;       // drawings, by the frame itself (not those made ahead)
  size_t pictureBytes = 0;  // textures and rasters together
  bool held = false;        // not drawn: the loading cover stayed on screen while hidden drawings were finished
};
const Stats& LastFrame();

}  // namespace Graphics
