/*
 * Checks how JSON files become typed assets and node templates, and how faults in them are
 * reported. Small sample types declare their fields and callable methods, and the fixture
 * registers them so that files can name them. Tests write files, then load, clone or spawn from
 * them, or run the check over everything written. The last tests turn to the JSON layer alone:
 * records, numbers and malformed text.
 */
#include "engine/assets/types.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

enum class Kind { Soft, Hard };

struct Row {
  void Describe(Fields& fields) {
    fields("count", count).AtLeast(0);
    fields("kind", kind);
  }
  // Judges the record as a whole after its fields: 13 fits the type and the minimum, yet is
  // refused, and the fault is placed at the row and not at its count.
  void Check(Problems& problems) const { problems.Require(count != 13, "{} is unlucky", count); }

  // The narrow type sets a range of its own: 40000 is reported as outside -32768 to 32767 with no
  // limit declared for it.
  int16_t count = 1;
  Kind kind = Kind::Soft;
};

class Perk : public Asset {
 public:
  void Describe(Fields& fields) override {
    fields("next", next);
    fields("rows", rows);
    fields("tint", tint);
    fields("speed", speed);
  }

  Shared<Perk> next;
  std::vector<Row> rows;
  Color tint;
  float speed = 2;
  // Left out of Describe, so files cannot set it and a copy starts again at 0.
  int uses = 0;
};

class RarePerk final : public Perk {};

class Panel final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("title", title).Required();
    fields("cards", cards);
    fields("outside", outside);
    fields("spawn", spawn);
    fields("perk", perk);
    fields("onPick", onPick);
    fields("text", text);
  }
  void Expose(Methods& methods) override {
    // Makes the method callable by name from an event written in JSON, which passes on the value
    // it is raised with.
    methods("Pick", [this](int index) { picks.push_back(index); });
  }

  Ref<Node> title;
  std::vector<Ref<Node>> cards;
  Ref<Node> outside;
  Template<Panel> spawn;
  Shared<Perk> perk;
  BindableEvent<int> onPick;
  std::string text;
  // Not described either, so a clone begins with an empty list whatever the original has picked.
  std::vector<int> picks;
};

class AssetsTest : public EngineTest {
 protected:
  // Files refer to types by name, so registration has to come before a test loads or checks
  // anything.
  AssetsTest() { Types::Register<Perk, RarePerk, Panel>(); }

  // Flattens the check's result to one line a problem, with warnings marked, so that tests can
  // match the whole list.
  static std::vector<std::string> Faults() {
    std::vector<std::string> lines;
    for (const Problem& problem : Assets::CheckAll())
      lines.push_back((problem.warning ? "warning " : "") + problem.ToString());
    return lines;
  }
};

TEST_F(AssetsTest, OnePathIsOneObjectAndReferencesMayFormCycles) {
  WriteAsset("Perks/a.json", R"({"@type": "Perk", "next": "Perks/b"} // a comment)");
  // The inner object is an asset without a file of its own. The chain runs from a to b, to this
  // one with speed 5, and back to a.
  WriteAsset("Perks/b.json", R"({"@type": "RarePerk", "next": {"speed": 5, "next": "Perks/a"}})");
  const Shared<Perk> a = Assets::Load<Perk>("Perks/a");
  EXPECT_EQ(a->Name(), "a");
  EXPECT_EQ(a->speed, 2);
  EXPECT_TRUE(a->next.As<RarePerk>());
  EXPECT_EQ(a->next->next->speed, 5);
  EXPECT_EQ(a->next->next->next, a);
  // A path that exists but holds another type gives an empty reference. Using an empty one throws,
  // as the last line here shows, so callers may test it first.
  EXPECT_FALSE(Assets::Load<RarePerk>("Perks/a"));
  EXPECT_FALSE(Assets::LoadTemplate("Perks/a"));
  EXPECT_THROW(Assets::Load<Perk>("Perks/none")->Name(), MissingReference);

  a->next->uses = 3;
  // The copy has the original's concrete type and points to the same next asset; only described
  // fields are carried over.
  const Shared<RarePerk> copy = a->next->Copy().As<RarePerk>();
  EXPECT_EQ(copy->next, a->next->next);
  EXPECT_EQ(copy->uses, 0);
}

TEST_F(AssetsTest, ReleasingFreesOnlyWhatNothingHolds) {
  // One file holds four assets, each loaded by its own name. Once the loads are over, the test
  // keeps only "held", and through it "reached".
  WriteAsset("perks.json", R"({"@type": "Perk", "@family": {"held": {"next": "reached"}, "reached": {},
                                                            "loose": {"next": "behind"}, "behind": {}}})");
  const Shared<Perk> held = Assets::Load<Perk>("held");
  // A weak pointer watches without holding, so it expires if the release really frees "loose" and
  // what hangs from it.
  const std::weak_ptr<Perk> behind = Assets::Load<Perk>("loose")->next;
  Assets::ReleaseUnused();
  EXPECT_TRUE(behind.expired());
  EXPECT_EQ(Assets::Load<Perk>("reached"), held->next);
}

TEST_F(AssetsTest, ACloneRemapsInnerReferencesAndSharesTheRest) {
  WriteAsset("panel.json", R"({"children": {"logo": {}, "sample": {"active": false,
    "Panel": {"outside": "logo", "spawn": "twin", "perk": {}, "onPick": ["Pick", {"call": "SetActive", "on": "title", "with": false}]},
    "children": {"frame": {"children": {"title": {}}}, "cards": {"children": {"#": {"@repeat": 2}}}}}}})");
  WriteAsset("twin.json", R"({"Panel": {"title": ".", "spawn": "twin"}})");
  const Ref<Node> root = Clone(Assets::LoadTemplate("panel"));
  // The sample's node is inactive and an ordinary search would pass it by.
  const Ref<Panel> sample = root->GetInChildren<Panel>(Inactive::Include);
  sample->text = "changed";
  sample->picks = {9};
  sample->onPick.Subscribe([](int) { FAIL() << "a handler added by code was cloned"; });

  const Ref<Panel> copy = Clone(sample, root);
  EXPECT_FALSE(copy->GetNode()->ActiveSelf());
  EXPECT_EQ(copy->text, "changed");
  // The file gives neither title nor cards: references left out are filled from descendants of the
  // same name, and in the clone they have to lead to the clone's own nodes.
  EXPECT_EQ(copy->title, copy->GetNode()->Find("frame/title"));
  EXPECT_THAT(copy->cards, ElementsAre(copy->GetNode()->Find("cards/0"), copy->GetNode()->Find("cards/1")));
  // The logo lies outside the cloned part, so the copy refers to the same node as the sample.
  EXPECT_EQ(copy->outside, root->Find("logo"));
  EXPECT_EQ(copy->perk, sample->perk);
  // The twin names itself as its template. The reference stays a reference to the template and is
  // not unfolded, or cloning would have no end.
  EXPECT_EQ(Clone(copy->spawn)->spawn, sample->spawn);

  // Raising the copy's event runs both calls written in the file, on the copy: Pick receives the
  // 4, and SetActive turns off the copy's title while the sample's stays on.
  copy->onPick.Raise(4);
  EXPECT_THAT(copy->picks, ElementsAre(4));
  EXPECT_FALSE(copy->title->ActiveSelf());
  EXPECT_TRUE(sample->title->ActiveSelf());
}

TEST_F(AssetsTest, TemplatesExtendEachOtherAndFillVariables) {
  WriteAsset("Theme.json", R"({"$greeting": "Hello", "$hidden": {"active": false}})");
  // The card's caption falls back to the theme's greeting unless whoever extends the card sets its
  // own.
  WriteAsset("_card.json", R"({"$caption": "$greeting", "children": {
      "title": {"Panel": {"title": ".", "text": "$caption"}}, "badge": {}}})");
  WriteAsset("_frame.json", R"({"children": {"first": {"@extends": "_card"}, "second": {"@extends": "_card"}}})");
  // Overrides reach into inherited children by name or by a path with slashes, and null removes a
  // child. A doubled dollar sign stands for a plain one, so "$$5" reads "$5". The key ending in #
  // is repeated for each entry of the list with its number in the name, and later keys can still
  // address one of them, as "more1/badge" does.
  const Ref<Node> root = Spawn(R"({"@extends": "_frame", "children": {
      "second": {"$caption": "$$5"},
      "second/badge": null,
      "first/badge/dot": {"@extends": "$hidden"},
      "more#": {"@extends": "_card", "@repeat": [{}, {"$caption": "last"}], "position": ["$index", 0]},
      "more1/badge": {"tag": "new"},
      "third": {"$quiet": {"active": false, "tag": "quiet"}, "children": {"dot": {"@extends": "$quiet", "tag": "own"}}}}})");
  std::vector<std::string> texts;
  for (const Ref<Panel>& panel : root->GetAllInChildren<Panel>()) texts.push_back(panel->text);
  EXPECT_THAT(texts, ElementsAre("Hello", "$5", "Hello", "last"));
  EXPECT_FALSE(root->Find("second/badge"));
  EXPECT_FALSE(root->Find("first/badge/dot")->ActiveSelf());
  // $index counts from 0, so the second repetition stands at x = 1.
  EXPECT_EQ(root->Find("more1")->Position().x, 1);
  EXPECT_EQ(root->Find("more1/badge")->Tag(), "new");
  EXPECT_FALSE(root->Find("third/dot")->ActiveSelf());  // a variable in scope extends as the theme's do
  EXPECT_EQ(root->Find("third/dot")->Tag(), "own");
}

TEST_F(AssetsTest, FamiliesAndIncludedTablesAreIndexedByTheirOwnNames) {
  WriteAsset("Perks/_rows.json", R"([{"count": 2}, {"kind": "Hard"}])");
  WriteAsset("Perks/dash.json", R"({"@type": "Perk", "@tags": ["Fast"], "speed": 3, "rows": {"@include": "Perks/_rows"},
      "@family": {"dash_1": {"@ids": [7, 1]}, "dash_2": {"@ids": [7, 2], "speed": 4, "tint": ["#f00", 0.5]}}})");
  // Only the two family members are listed: neither the file that holds them nor the included
  // table gets an entry.
  ASSERT_EQ(Assets::Index().size(), 2u);
  const Assets::IndexEntry& second = Assets::Index()[1];
  EXPECT_EQ(second.folder, "Perks/");
  EXPECT_THAT(second.ids, ElementsAre(7, 2));
  EXPECT_THAT(second.tags, ElementsAre("Fast"));
  // Members start from the fields of the file around them: dash_2 replaces the speed 3 by 4 but
  // keeps the tags and the included rows.
  const Shared<Perk> perk = Assets::Load<Perk>(second.path);
  EXPECT_EQ(perk->speed, 4);
  EXPECT_EQ(perk->tint, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(perk->rows.at(1).kind, Kind::Hard);
}

TEST_F(AssetsTest, TheCheckNamesTheFileAndThePlaceOfEachFault) {
  // Each case is written to the same file, bad.json, which is why extending "bad" is extending
  // itself and why "bad" as a perk names a template.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"@type": "Perk",)", "parse error at line 1"},
      {R"({"@type": "Prek"})", R"(unknown asset type "Prek")"},
      {R"({"@type": "Perk", "sped": 1})", "sped: unknown field"},
      {R"({"@type": "Perk", "speed": "fast"})", R"(speed: expected a number, found "fast")"},
      {R"({"@type": "Perk", "speed": "$pace"})", "speed: unknown variable $pace"},
      {R"({"@type": "Perk", "next": "gone"})", R"(next: there is no asset "gone")"},
      {R"({"@type": "Perk", "rows": [{}, {"count": -1}]})", "rows/1/count: must be at least 0"},
      {R"({"@type": "Perk", "rows": [{"count": 40000}]})", "rows/0/count: must be from -32768 to 32767"},
      {R"({"@type": "Perk", "rows": [{"count": 13}]})", "rows/0: 13 is unlucky"},
      {R"({"@type": "Perk", "rows": [{"kind": "Wet"}]})", R"(rows/0/kind: "Wet" is none of Soft, Hard)"},
      {R"({"@extends": "bad"})", "extends itself"},
      {R"({"children": {"a": {"Pnael": {}}}})", "children/a/Pnael: unknown component type"},
      {R"({"children": {"a/b": {}}})", "children/a: a key with slashes"},
      {R"({"Panel": {}})", "Panel/title: is required"},
      {R"({"Panel": {"title": "nobody"}})", R"(Panel/title: there is no object "nobody")"},
      {R"({"Panel": {"title": ".", "perk": "bad"}})", R"(Panel/perk: "bad" is no Perk)"},
      {R"({"Panel": {"title": ".", "onPick": "Drop"}})", R"(Panel/onPick: no component there exposes "Drop")"},
  };
  for (const auto& [content, fault] : cases) {
    WriteAsset("bad.json", content);
    // The list must hold exactly one entry, so a fault that sets off further ones fails the case
    // too.
    EXPECT_THAT(Faults(), ElementsAre(testing::StartsWith(std::string("bad.json: ") + fault))) << content;
  }
  // An empty object is a valid file and replaces the last faulty one, leaving only the warning
  // about the stray text file.
  WriteAsset("bad.json", "{}");
  WriteAsset("notes.txt", "");
  EXPECT_THAT(Faults(), ElementsAre(testing::StartsWith("warning notes.txt")));
}

TEST_F(AssetsTest, AFaultInPlayIsLoggedAndTheRestIsRead) {
  WriteAsset("perk.json", R"({"@type": "Perk", "tint": 7, "speed": 9})");
  // Speed comes after the faulty tint in the file and is still read.
  EXPECT_EQ(Assets::Load<Perk>("perk")->speed, 9);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("perk.json: tint")));
}

TEST_F(AssetsTest, RecordsTravelAsJson) {
  std::vector<Row> rows;
  // Unknown keys are ignored here, unlike in the check of assets, and an empty record keeps its
  // defaults. Enums are written back as numbers.
  FromJson(Json::Parse(R"([{"count": 3, "kind": "Hard", "extra": true}, {}])"), rows);
  EXPECT_EQ(ToJson(rows).Dump(), R"([{"count":3,"kind":1},{"count":1,"kind":0}])");
  // A float is written in its shortest form and not as the longer digits of the double it widens
  // to.
  EXPECT_EQ(ToJson(0.1f).Dump(), "0.1");
  EXPECT_THROW(FromJson(Json::Parse(R"([{"count": 1.5}])"), rows), JsonError);
  // Nesting 100,000 levels deep has to come back as a failed parse and not exhaust the stack.
  EXPECT_FALSE(Json::TryParse(std::string(100000, '[') + std::string(100000, ']')));
}

// A torn or zero-filled file can hold a whole value and then a NUL byte: its first part must not pass for all of it,
// wherever the NUL stands. A NUL written as an escape is a character of a text like any other.
TEST_F(AssetsTest, ATextIsJsonOnlyWhenAllOfItsBytesAre) {
  using namespace std::string_literals;
  const std::string whole = R"({"key": "hidden", "more": [1, 2]})";
  // The s suffix gives each literal its full length; as a plain C string it would end at the NUL
  // and the case would test nothing.
  for (const std::string& text :
       {whole + "\0"s, whole + "\0"s + whole, whole + std::string(4096, '\0'), whole + "\n\0\n"s, "\0"s + whole,
        R"({"key": "hid)" + "\0"s + R"(den"})", "// a comment\0\n"s + whole, "/* a comment\0 */"s + whole, "\0"s}) {
    SCOPED_TRACE(testing::PrintToString(text.substr(0, 60)));
    EXPECT_FALSE(Json::TryParse(text));
    try {
      Json::Parse(text);
    } catch (const JsonError& error) {
      EXPECT_THAT(error.what(), HasSubstr("NUL"));
      EXPECT_THAT(error.what(), Not(HasSubstr("hid"))) << "says where, and quotes nothing";
    }
  }
  EXPECT_EQ(Json::Parse(R"(["a\u0000b"])").Items()[0].AsText(), "a\0b"s);
  EXPECT_EQ(Json::Parse(whole + "\n"), Json::Parse(whole));
}

}  // namespace
