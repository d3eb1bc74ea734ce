/*
 * Checks that a KeptDrawOrder, asked again after a change, gives the same graphics in the same
 * order as GraphicsInDrawOrder does for the same world. The fixture builds a small hierarchy; the
 * parameterized test lets the kept list fill, applies one change through the fixture's references
 * and then compares both results by object name. A second test hands two short-lived worlds in
 * turn to one KeptDrawOrder.
 */
#include "engine/ui/draw_order.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "interface_scene.h"

namespace engine {
namespace {

// Canvas "canvas" (order 0): panel { a, b, hidden }, c, bare (an image without a
// rect); canvas "top" (order 1): d.
class KeptDrawOrderTest : public ::testing::Test, public testing::InterfaceScene {
 public:
  // The initializers run in declaration order, after the InterfaceScene base has built world and
  // canvas, so a parent has to be declared before its children. The same order makes the siblings'
  // order that the expected names rely on.
  GameObject& panel = AddImage("panel", canvas, {0, 0, 100, 100});
  GameObject& a = AddImage("a", panel, {0, 0, 10, 10});
  GameObject& b = AddImage("b", panel, {20, 0, 10, 10});
  GameObject& hidden = AddImage("hidden", panel, {40, 0, 10, 10});
  GameObject& c = AddImage("c", canvas, {200, 0, 10, 10});
  GameObject& bare = world.CreateObject("bare", &canvas);
  GameObject& top = AddCanvas("top", 1);
  GameObject& d = AddImage("d", top, {300, 0, 10, 10});

  void SetUp() override {
    // Starts inactive and so is missing from the first list, which leaves the Shown case something
    // to reveal.
    hidden.SetActive(false);
    bare.AddComponent<Image>();
  }

  static std::vector<std::string> Names(const std::vector<Graphic*>& graphics) {
    std::vector<std::string> names;
    for (const Graphic* graphic : graphics) names.push_back(graphic->gameObject().name());
    return names;
  }
  // Each with its rect, as the graphic finds it: a name with a mismatch marked.
  static std::vector<std::string> Names(const std::vector<KeptDrawOrder::Drawn>& drawn) {
    std::vector<std::string> names;
    for (const auto& [graphic, rect] : drawn) {
      // The suffix makes a wrong rect fail the comparison with the plain names of a fresh walk,
      // even when the order is right.
      names.push_back(graphic->gameObject().name() + (rect == graphic->rectTransform() ? "" : " (other rect)"));
    }
    return names;
  }
};

struct Change {
  const char* name;
  std::function<void(KeptDrawOrderTest&)> apply;
};

class KeptDrawOrderChanges : public KeptDrawOrderTest, public ::testing::WithParamInterface<Change> {};

// After each kind of change the kept list is what a fresh walk finds, and the change
// did change what a fresh walk finds.
TEST_P(KeptDrawOrderChanges, KeepsNoListAWalkWouldNotFind) {
  KeptDrawOrder kept;
  // This first call gives the kept list contents that the change below can make stale.
  const std::vector<std::string> before = Names(kept.Of(world));
  ASSERT_EQ(before, (std::vector<std::string>{"panel", "a", "b", "c", "d"}));
  GetParam().apply(*this);
  const std::vector<std::string> fresh = Names(GraphicsInDrawOrder(world));
  // Without this check, a change that leaves the walk's result alone would let a list that is
  // never rebuilt pass.
  EXPECT_NE(fresh, before);
  EXPECT_EQ(Names(kept.Of(world)), fresh);
}

// For example, Reparented puts c under a, so the walk gives panel, a, c, b, d; CanvasSortingOrder
// takes top from 1 to -1, below canvas at 0, so d comes first.
INSTANTIATE_TEST_SUITE_P(
    EachKind, KeptDrawOrderChanges,
    ::testing::Values(
        Change{"Reparented", [](KeptDrawOrderTest& t) { t.c.SetParent(&t.a); }},
        Change{"SiblingOrder", [](KeptDrawOrderTest& t) { t.b.SetSiblingIndex(0); }},
        Change{"ParentHidden", [](KeptDrawOrderTest& t) { t.panel.SetActive(false); }},
        Change{"Shown", [](KeptDrawOrderTest& t) { t.hidden.SetActive(true); }},
        Change{"GraphicDisabled", [](KeptDrawOrderTest& t) { t.a.GetComponent<Image>()->SetEnabled(false); }},
        Change{"CanvasDisabled", [](KeptDrawOrderTest& t) { t.top.GetComponent<Canvas>()->SetEnabled(false); }},
        Change{"CanvasSortingOrder", [](KeptDrawOrderTest& t) { t.top.GetComponent<Canvas>()->sortingOrder = -1; }},
        Change{"NestedCanvasAdded", [](KeptDrawOrderTest& t) { t.panel.AddComponent<Canvas>(); }},
        Change{"GraphicAdded",
               [](KeptDrawOrderTest& t) {
                 t.AddImage("e", t.canvas, {400, 0, 10, 10});
               }},
        Change{"RectTransformAdded", [](KeptDrawOrderTest& t) { t.bare.AddComponent<RectTransform>(); }},
        Change{"Destroyed",
               [](KeptDrawOrderTest& t) {
                 t.world.Destroy(t.c);
                 // A frame passes before the lists are compared, so the case says nothing about
                 // the list between Destroy and that frame.
                 t.world.Step(testing::InterfaceScene::kStep);
               }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// A world made where another was, with a hierarchy of the same counts, is walked anew.
TEST(KeptDrawOrder, WalksANewWorldAnew) {
  // Lives across both rounds while each scene dies at the end of its own, so the second world may
  // even get the first one's address. The names are kept as strings because the graphics go with
  // their scene.
  KeptDrawOrder kept;
  std::vector<std::string> names;
  for (const char* name : {"first", "second"}) {
    auto scene = std::make_unique<testing::InterfaceScene>();
    scene->AddImage(name, scene->canvas, {0, 0, 10, 10});
    const std::vector<KeptDrawOrder::Drawn>& drawn = kept.Of(scene->world);
    ASSERT_EQ(drawn.size(), 1u);
    names.push_back(drawn[0].graphic->gameObject().name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace engine
