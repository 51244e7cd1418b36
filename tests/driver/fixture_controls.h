#pragma once

// The component behind the buttons of tests/fixture, with which the driver itself is tested.
void RegisterFixtureTypes();
