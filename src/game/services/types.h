/*
 * Declares the one call that makes the services' types known to the engine.
 */
#pragma once

void RegisterServicesTypes();
