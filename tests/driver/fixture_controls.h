#pragma once

// The components of tests/fixture, with which the driver itself is tested.
void RegisterFixtureTypes();
