#pragma once

#include "engine/platform/device.h"

// What a phone would read from the application's package. The version is the CMake project's.
AppInfo DesktopAppInfo();
