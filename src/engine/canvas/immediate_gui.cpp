/*
 * Turns control calls repeated each frame into lasting UI objects, matched to the calls by their
 * order. BeginPass resets the counters, BeginScrollView takes the next view of the pool, and Label
 * and Button take the next object of their kind, made when the pool runs short. EndScrollView and
 * EndPass then hide whatever this pass did not ask for. A click sets a flag on its button, which
 * waits there for the Button call with the same place in the order.
 */
#include "engine/canvas/immediate_gui.h"

#include <stdexcept>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/clip.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene.h"

namespace {

constexpr int kCanvasOrder = 1000;
constexpr Color kButtonColor = Color::FromBytes(90, 85, 163);
constexpr Color kTrackColor = Color::FromBytes(46, 43, 82);
constexpr Color kHandleColor = Color::FromBytes(160, 156, 214);

// At a scale factor of 2, 20 pixels are 10 layout units.
float ToUnits(float pixels) { return pixels / Canvas::ScaleFactor(); }

// It fills its parent.
Ref<LayoutRect> MakeRect(std::string name, Ref<Node> parent) {
  return Node::Create(std::move(name), parent)->Add<LayoutRect>();
}

// As wide as its parent, hanging from the top edge.
Ref<LayoutRect> MakeRow(std::string name, Ref<Node> parent) {
  const Ref<LayoutRect> row = MakeRect(std::move(name), parent);
  row->SetAnchors({0, 1}, {1, 1});
  // With the pivot on the top edge, a new height moves the bottom edge and leaves the top where
  // Stack put it.
  row->SetPivot({0.5f, 1});
  return row;
}

Ref<Text> AddText(Node& node, Anchor align) {
  const Ref<Text> text = node.Add<Text>();
  text->Style().font = FontWeight::SemiBold;
  text->SetAlignment(align);
  return text;
}

}  // namespace

void Gui::BeginScrollView(const Rect& area, Vec2& scroll) {
  if (inView) throw std::logic_error("Scroll views of the GUI do not nest");
  if (usedViews == views.size()) views.push_back(MakeView());
  View& view = views[usedViews++];
  inView = true;
  // Zeroing the counts hands the existing objects out again from the first.
  view.labels.used = view.buttons.used = 0;
  view.height = 0;

  const float barWidth = ToUnits(style.scrollBarWidth);
  view.scroll->SetActive(true);
  // Both anchors of the frame sit at the bottom left, so its offsets are simply the corners of the
  // area.
  view.scroll->GetRect().SetOffsets(area.min / Canvas::ScaleFactor(), area.max / Canvas::ScaleFactor());
  // A bar of 16 pixels takes 20 off the viewport, which leaves a gap of 4 between the rows and the
  // bar.
  view.scroll->Viewport()->SetOffsetMax({-barWidth * 1.25f, 0});
  view.bar->SetOffsets({-barWidth, 0}, {0, 0});

  const Ref<LayoutRect> content = view.scroll->Content();
  // A value that differs from the last one reported is the caller's change and moves the content.
  // An equal one leaves the content where the player scrolled it, and the next line reports that
  // place.
  if (scroll.y != view.reportedScroll) content->SetAnchoredPosition({0, ToUnits(scroll.y)});
  scroll.y = view.reportedScroll = content->AnchoredPosition().y * Canvas::ScaleFactor();
}

void Gui::EndScrollView() {
  View& view = OpenView();
  inView = false;
  // Stack adds a margin above each control, so the one below the last is added here.
  view.scroll->Content()->SetHeight(view.height + ToUnits(style.margin));
  for (Controls* controls : {&view.labels, &view.buttons}) {
    for (size_t i = controls->used; i < controls->list.size(); ++i) {
      controls->list[i].rect->SetActive(false);
      // A click still waiting on a hidden button is dropped, or it would be answered when the slot
      // is next used.
      controls->list[i].clicked = false;
    }
  }
}

void Gui::Label(std::string_view text) {
  Controls& labels = OpenView().labels;
  if (labels.used == labels.list.size()) {
    const Ref<LayoutRect> row = MakeRow("label", OpenView().scroll->Content()->GetNode());
    labels.list.push_back({row, AddText(*row->GetNode(), Anchor::Left)});
  }
  Stack(labels.list[labels.used++], text, 0);
}

bool Gui::Button(std::string_view caption) {
  Controls& buttons = OpenView().buttons;
  if (buttons.used == buttons.list.size()) buttons.list.push_back(MakeButton());
  Control& button = buttons.list[buttons.used++];
  Stack(button, caption, ToUnits(style.padding));
  return std::exchange(button.clicked, false);
}

void Gui::BeginPass() {
  if (!root) {
    // The old views refer to objects under the former root, so they go before a new root is built.
    views.clear();
    root = Node::Create("Gui");
    root->Add<Canvas>()->SetOrder(kCanvasOrder);
  }
  root->SetActive(true);
  usedViews = 0;
  // If an exception leaves OnGui inside a view, EndPass is skipped and the flag stays set. Without
  // this reset the next BeginScrollView would throw.
  inView = false;
}

void Gui::EndPass() {
  if (inView) EndScrollView();
  for (size_t i = usedViews; i < views.size(); ++i) views[i].scroll->SetActive(false);
}

Gui::View& Gui::OpenView() {
  if (!inView) throw std::logic_error("A control of the GUI needs a scroll view around it");
  return views[usedViews - 1];
}

Gui::View Gui::MakeView() {
  const Ref<LayoutRect> frame = MakeRect("scrollView", root);
  frame->SetAnchors({0, 0}, {0, 0});
  const Ref<Node> viewport = MakeRect("viewport", frame->GetNode())->GetNode();
  viewport->Add<Clip>();
  const Ref<LayoutRect> content = MakeRow("content", viewport);

  const Ref<LayoutRect> bar = MakeRect("bar", frame->GetNode());
  bar->SetAnchors({1, 0}, {1, 1});
  bar->GetNode()->Add<Image>()->SetColor(kTrackColor);
  const Ref<LayoutRect> handle = MakeRect("handle", bar->GetNode());
  handle->GetNode()->Add<Image>()->SetColor(kHandleColor);

  frame->SetActive(false);  // the scroll view wants its parts when it is enabled
  const Ref<ScrollView> scroll = frame->GetNode()->Add<ScrollView>();
  scroll->SetParts(content, handle);
  return {scroll, bar};
}

Gui::Control Gui::MakeButton() {
  const Ref<LayoutRect> row = MakeRow("button", OpenView().scroll->Content()->GetNode());
  Node& node = *row->GetNode();
  node.Add<Image>()->SetColor(kButtonColor);
  // The handler keeps indices because growing either vector may move its elements. The size of the
  // list is the index this button is about to get, as Button appends the result right away.
  node.Add<::Button>()->onClick.Subscribe([this, view = usedViews - 1, index = OpenView().buttons.list.size()] {
    views.at(view).buttons.list.at(index).clicked = true;
  });
  return {row, AddText(*MakeRect("caption", &node)->GetNode(), Anchor::Center)};
}

// Places a control below those stacked so far. Text and font size are set first, since the height
// is measured from them. With a margin of 8 and labels 30 high, the first goes to -8 and the
// second to -46.
void Gui::Stack(const Control& control, std::string_view text, float padding) {
  View& view = OpenView();
  control.rect->SetActive(true);
  control.text->Style().size = ToUnits(style.fontSize);
  control.text->SetText(text);
  view.height += ToUnits(style.margin);
  control.rect->SetAnchoredPosition({0, -view.height});
  control.rect->SetHeight(control.text->PreferredHeight() + 2 * padding);
  view.height += control.rect->Height();
}

void ImmediateGui::OnUpdate() {
  gui.BeginPass();
  OnGui(gui);
  gui.EndPass();
}

void ImmediateGui::OnDisable() {
  if (gui.root) gui.root->SetActive(false);
}

void ImmediateGui::OnDestroyed() {
  // The root was created without a parent, so it does not go along with the component's own node.
  if (gui.root) gui.root->Destroy();
}
