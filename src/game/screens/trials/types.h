/*
 * Declares the one call that registers the trials screen's types.
 */
#pragma once

void RegisterTrialScreenTypes();
