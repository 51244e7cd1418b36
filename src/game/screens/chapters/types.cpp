/*
 * Registers the chapter popup, its carousel and its card with the engine's types in one call.
 */
#include "game/screens/chapters/types.h"

#include "engine/assets/types.h"
#include "game/screens/chapters/popup_chapter_selection.h"
#include "game/screens/chapters/swipe_controller.h"
#include "game/screens/chapters/ui_chapter_item.h"

void RegisterChapterScreenTypes() {
  using namespace Varrow;
  Types::Register<Popup_ChapterSelection, SwipeController, UiChapterItem>();
}
