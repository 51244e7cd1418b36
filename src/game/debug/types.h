#pragma once

void RegisterDebugTypes();

// The commands that reach the two start-of-life events: their popups, and the server launch's medals.
void AddEventCommands();
