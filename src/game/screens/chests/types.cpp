/*
 * Registers the chest popup and the view of a single chest with the engine's types.
 */
#include "game/screens/chests/types.h"

#include "engine/assets/types.h"
#include "game/screens/chests/popup_chapter_chest.h"
#include "game/screens/chests/ui_chapter_chest.h"

void RegisterChestScreenTypes() {
  using namespace Varrow;
  Types::Register<Popup_ChapterChest, UiChapterChest>();
}
