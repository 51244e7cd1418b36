/*
 * Declares the call that registers the text component and loads its fonts.
 */
#pragma once

void RegisterTextTypes();
