/*
 * Declares one free function, which takes no arguments and returns nothing.
 */
#pragma once

void RegisterAudioTypes();
