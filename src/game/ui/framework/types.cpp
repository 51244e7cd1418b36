/*
 * Registers the UI framework's types with the engine in a single call, grouped roughly by what
 * they do. A type that is only a part of another, such as the schedule inside the particle
 * emitter, is not listed, because its owner describes its fields.
 */
#include "game/ui/framework/types.h"

#include "engine/assets/types.h"
#include "game/ui/framework/animation/clip_animations.h"
#include "game/ui/framework/broadcasters.h"
#include "game/ui/framework/colors/color_sets.h"
#include "game/ui/framework/colors/old_ui_color_animation.h"
#include "game/ui/framework/effects/mesh_overdraw.h"
#include "game/ui/framework/effects/shaker.h"
#include "game/ui/framework/input/screen_controls.h"
#include "game/ui/framework/input/ui_drag.h"
#include "game/ui/framework/motion/old_auto_rotate.h"
#include "game/ui/framework/motion/transformers.h"
#include "game/ui/framework/particles/ui_juicy_button.h"
#include "game/ui/framework/particles/ui_particle_emitter.h"
#include "game/ui/framework/particles/ui_particle_renderer.h"
#include "game/ui/framework/particles/ui_simple_particle.h"
#include "game/ui/framework/templates/event_timer.h"
#include "game/ui/framework/templates/instantiator.h"
#include "game/ui/framework/ui_progress_bar.h"

// A new type goes into one of these lists and its header among the includes above, since the
// registration is a template over the type itself.
void RegisterUiFrameworkTypes() {
  using namespace Quorvel::Widgets;
  // Named in full because it lives in Quorvel, outside the namespace opened above.
  Types::Register<Quorvel::UIProgressBar>();
  // UiParticle derives from UiSimpleParticle, yet both are listed; ParticleGraphic, the base that
  // they share with the renderer, is not.
  Types::Register<UiParticleRenderer, UiParticleEmitter, UiSimpleParticle, UiParticle, UiJuicyButton>();
  Types::Register<AutoMoveAlways, AutoMoveOnView, AutoRotateAlways, AutoRotateOnView, AutoScaleAlways, AutoScaleOnView,
                  UiAutoMove, AutoMoveOnPath>();
  Types::Register<ColorAnimationAlways, ColorAnimationOnView, UiColorAnimation, OldUIColorAnimation, ColorSet,
                  UiColorSet, MaterialSet>();
  Types::Register<AutoMoveBroadcaster, AutoRotateBroadcaster, AutoScaleBroadcaster, AutoMoveOnPathBroadcaster,
                  ColorAnimationBroadcaster>();
  Types::Register<Shaker, UiShaker, ShakerBroadcaster>();
  Types::Register<SimpleTransformer, TransformerAgent, TransformerState>();
  Types::Register<EventTimer, Instantiator, MeshOverdraw, SimpleAnimation, SequentialAnimation, OldAutoRotateAlways,
                  OldAutoRotateOnView>();
  Types::Register<UIDragable, UIScrollOptimizer, UIPersianInputField>();
  Types::Register<InputScreenButton, InputScreenJoystick, InputScreenSteering, UiPlayerControllerBase>();
}
