#pragma once

#include <memory>

#include "engine/render/backend/surface.h"

struct SDL_Window;

// Draws on the graphics card; where there is none, into memory, and copies that to the window. Throws when neither
// works.
std::unique_ptr<Surface> CreateWindowSurface(SDL_Window* window);

// In real pixels. The window must have its surface.
Vec2 DrawableSize(SDL_Window* window);
