#pragma once

#include "engine/scene/task.h"

namespace Quorvel::TaskEx {

Task<> Yield(int frames = 1);          // one frame, whatever the argument
Task<> DelayInSeconds(float seconds);  // of real time; 0 or less is over at once
Task<> DelayInFrames(int frames);      // the frame of the call counts as the first

}  // namespace Quorvel::TaskEx
