#pragma once

#include "engine/canvas/layout_rect.h"

// Cuts its object and all below it to the upright box around its rectangle, for the eye and for the pointer.
class Clip final : public UiComponent {};
