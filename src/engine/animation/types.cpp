/*
 * Registers the four animation classes with Types in a single call.
 */
#include "engine/animation/types.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/types.h"

void RegisterAnimationTypes() { Types::Register<AnimationClip, AnimationMachine, ClipPlayer, Animator>(); }
