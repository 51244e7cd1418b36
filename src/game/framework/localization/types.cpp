/*
 * Registers the labels, the string table and BadWordsFinder with the engine in one call. LocalText
 * is not among them: it is abstract, as UpdateRectSize is pure.
 */
#include "game/framework/localization/types.h"

#include "engine/assets/types.h"
#include "game/framework/localization/bad_words_finder.h"
#include "game/framework/localization/local_kit.h"
#include "game/framework/localization/local_rich_label.h"
#include "game/framework/localization/local_text_mesh.h"
#include "game/framework/localization/local_text_ui.h"

void RegisterLocalizationTypes() {
  using namespace Quorvel::Localization;
  Types::Register<Quorvel::BadWordsFinder, LocalRichLabel, LocalTextMesh, LocalTextUi, StringTable>();
}
