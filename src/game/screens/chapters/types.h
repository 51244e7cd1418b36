/*
 * Declares the call that registers the chapter screen's types.
 */
#pragma once

void RegisterChapterScreenTypes();
