/*
 * Follows a text from the language files to the screen. LocalKit picks the text for a key in the
 * stored language, a label formats and shapes it, and the Text or WorldText component shows the
 * result. The language lives in Settings, so a test that writes the settings directly must call
 * LocalKit::Load afterwards, while SetLanguageIndex also updates labels that already exist. Labels
 * switch themselves off after their work, which is why several tests run frames between two steps.
 */
#include "engine/core/strings.h"
#include "engine/platform/settings.h"
#include "engine/render/graphics.h"
#include "game/framework/localization/local_kit.h"
#include "game/framework/localization/local_text_mesh.h"
#include "game/framework/localization/local_text_ui.h"
#include "game/framework/localization/persian_rich_label.h"
#include "game/framework/localization/persian_text_ui.h"
#include "support/game_test.h"

namespace Quorvel::Localization {
namespace {

using PersianTextUI::ShapeText;

class LocalTextTest : public GameTest {
 protected:
  LocalTextTest() { UseAssets("tests/fixtures/persian"); }

  Ref<LocalText> Label(const std::string& json) {
    // The texts are loaded before the label is spawned, so that its key can be looked up from the
    // start.
    LocalKit::Load();
    return Spawn(json)->Get<LocalText>();
  }
  // The Text may sit on the label's own node or on a child, so the search covers both.
  static std::string Shown(Ref<LocalText> label) { return label->GetNode()->GetInChildren<Text>()->GetText(); }
};

TEST_F(LocalTextTest, TheHigherFileWinsAndAMissingTextGivesItsKey) {
  // This entry replaces the fixture's greeting as a whole. It has no second language, so index 1
  // gives the key and not the fixture's Persian text. The "level" of the other file loses to the
  // fixture's.
  WriteAsset("LocalKit/a/late.json", R"({"@type": "StringTable", "@ids": [2], "greeting": ["Hi"]})");
  WriteAsset("LocalKit/z_early.json", R"({"@type": "StringTable", "level": ["Stage"], "own": ["a", "b"]})");
  const std::tuple<int, const char*, const char*> cases[] = {
      {0, "greeting", "Hi"}, {1, "greeting", "greeting"}, {0, "level", "Level {0}"}, {1, "own", "b"},
      {2, "own", "own"},     {-1, "own", "own"},          {0, "unknown", "unknown"}};
  for (const auto& [index, key, text] : cases) {
    Settings::SetInt("LocalKit.Index", index);
    LocalKit::Load();
    EXPECT_EQ(LocalKit::Get(key), text) << key << " in language " << index;
  }
  EXPECT_TRUE(LocalKit::Exist("own"));
  EXPECT_FALSE(LocalKit::Exist("unknown"));
}

TEST_F(LocalTextTest, ALanguageChangeIsStoredAndKeepsArgumentsAndKeylessTexts) {
  const Ref<LocalText> keyed = Label(R"({"@extends": "Ui/caption", "$key": "level", "$align": "Left"})");
  const Ref<LocalText> keyless = Label(R"({"@extends": "Ui/caption"})");
  const Ref<LocalText> inWorld = Label(R"({"WorldText": {}, "LocalTextMesh": {"stringKey": "greeting"}})");
  keyed->SetFormatedText(7);
  // Without a key there is nothing to translate, so the braces must stay as typed, even across the
  // language change.
  keyless->SetText("{greeting}");
  RunFrames();
  EXPECT_EQ(Shown(keyed), "Level 7");

  LocalKit::SetLanguageIndex(1, /*rtl=*/true);
  // The argument 7 was given before the change and must be put into the new language's pattern.
  EXPECT_EQ(Shown(keyed), ShapeText("مرحله 7"));
  // The label asks for Left, which becomes Right in a language read from the right.
  EXPECT_EQ(keyed->Get<Text>()->Alignment(), Anchor::Right);
  EXPECT_EQ(Shown(keyless), "{greeting}");
  EXPECT_EQ(inWorld->Get<WorldText>()->GetText(), ShapeText("سلام دنیا"));
  EXPECT_EQ(Settings::GetInt("LocalKit.Index"), 1);
  EXPECT_EQ(Settings::GetInt("LocalKit.Rtl"), 1);
}

TEST_F(LocalTextTest, BeingEnabledBringsBackTheKeysText) {
  const Ref<LocalText> keyed = Label(R"({"Text": {}, "LocalTextUi": {"stringKey": "greeting"}})");
  keyed->SetText("at once");
  EXPECT_EQ(Shown(keyed), "at once");
  RunFrames();
  EXPECT_FALSE(keyed->Enabled());
  // The label has gone idle after its frames. Setting a text enables it again, and being enabled
  // loads the key's text, which overwrites the new one.
  keyed->SetText("while idle");
  EXPECT_EQ(Shown(keyed), "Hello, world");
  // Without a key, the authored text is replaced by an empty one.
  EXPECT_EQ(Shown(Label(R"({"Text": {"text": "authored"}, "LocalTextUi": {}})")), "");
}

TEST_F(LocalTextTest, FitsItsRectangleAroundTheText) {
  const Ref<LocalText> label = Label(R"({
    "LayoutRect": {"size": [60, 60]}, "LocalTextUi": {"autoWidth": true, "autoHeight": true},
    "children": {"displayText": {"LayoutRect": {"margin": [20, 5]}, "Text": {"size": 30}}}})");
  // The margins are 20 at each side and 5 above and below, hence the text's width + 40 and 30 + 10
  // = 40. The shorter second text shows that the rectangle also shrinks.
  for (const char* text : {"a few words", "less"}) {
    label->SetText(text);
    RunFrames();
    EXPECT_NEAR(label->GetLayoutRect()->Width(), TextLayout(text, {.size = 30}).Measure().x + 40, 0.01);
    EXPECT_NEAR(label->GetLayoutRect()->Height(), 40, 0.01);
    EXPECT_FALSE(label->Enabled());
  }
}

// Set VARROW_SCREENSHOT to a file name to see the page.
TEST_F(LocalTextTest, WrappedPersianReadsFromTheTopRight) {
  Settings::SetInt("LocalKit.Index", 1);
  Settings::SetInt("LocalKit.Rtl", 1);
  LocalKit::Load();
  const Ref<Node> page = Spawn(R"({"@extends": "persian_page"})");
  page->Find("level")->Get<LocalText>()->SetFormatedText(12);
  page->Find("paper/reward")->Get<LocalText>()->SetFormatedText(350);
  RunFrames(2);
  if (const char* file = std::getenv("VARROW_SCREENSHOT")) Graphics::Screenshot(file);

  const Ref<Text> story = page->Find("paper/story")->Get<Text>();
  std::vector<std::string> lines = Strings::Split(story->GetText(), '\n');
  EXPECT_EQ(lines.size(), 3u);
  // The first line takes 38 and each of the two others 1.4 times that. A further wrap would make
  // the text taller.
  EXPECT_FLOAT_EQ(story->TextBounds().Height(), 38 * (1 + 2 * 1.4f)) << "the text component wrapped them again";
  // Shaped text is stored in display order, from left to right, so the beginning of the story
  // stands at the end of the first line.
  EXPECT_THAT(lines.front(), testing::EndsWith(ShapeText("پیک پیتزا")));
  // For the same reason the last line holds the leftmost part of the unwrapped text; joined from
  // last to first, the lines must equal the story shaped in one piece.
  std::ranges::reverse(lines);
  EXPECT_EQ(Strings::Join(lines, " "), ShapeText(LocalKit::Get("story")));

  const Ref<Text> reward = page->Find("paper/reward")->Get<Text>();
  EXPECT_TRUE(reward->Style().rightToLeft);
  // This label takes the other route: the pattern is filled in first, then fixed as rich text for
  // a component that itself runs from right to left.
  EXPECT_EQ(reward->GetText(), PersianRichLabel::Fix(Format(LocalKit::Get("reward"), 350)));
}

}  // namespace
}  // namespace Quorvel::Localization
