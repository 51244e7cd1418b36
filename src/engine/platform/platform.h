#pragma once

#include <string>

// The platform services as a whole. A shell opens a home and installs its own side of device.h, intents.h,
// local_notifications.h, vibrator.h and bridge.h before the game starts; what it leaves out is a device without it.
namespace Platform {

// Keeps "data/", "cache/" and "settings.json" in that folder, which is made if need be. Throws when it cannot be used.
void OpenHome(const std::string& folder);
// The folder of the open home, as it was given; empty while none is open.
const std::string& HomeFolder();

// For whoever runs the frames.
void BeginFrame();  // hands over the results of writes and the bridge's messages
void EndFrame();    // starts to save the settings if they changed
void Flush();       // on pause and quit: returns when everything is on disk and every result is handed over

}  // namespace Platform
