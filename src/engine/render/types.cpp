/*
 * Registers `.svg` files as sprites and the render components and assets by class, as one step of
 * RegisterEngineTypes.
 */
#include "engine/render/types.h"

#include "engine/assets/types.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/world_bar.h"

void RegisterRenderTypes() {
  Types::RegisterFile<Sprite>(".svg");
  Types::Register<Camera, LineRenderer, Material, Mesh, MeshRenderer, ParticleEffect, SortGroup, SpriteRenderer,
                  TrailRenderer, WorldBar>();
}
