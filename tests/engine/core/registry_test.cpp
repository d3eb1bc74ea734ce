// The searches by tag and by type read lists the world keeps current as objects change.
// Each case makes one change after the lists have been read once (so a list that
// missed the change would answer from before it) and compares every search with the
// answer worked out the slow way from the objects themselves.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// An interface beside Component: finding it needs a cross cast.
class Named {
 public:
  virtual ~Named() = default;
  virtual std::string label() const = 0;
};

// The two bases are separate subobjects, so the Named pointer to a marker has a different address
// from its Component pointer. A lookup has to adjust the pointer when it crosses over, and the
// checks on Named below depend on that.
class Marker : public Component, public Named {
 public:
  std::string label() const override { return gameObject().name(); }
};
// A search for Marker must return these too, while a search for SpecialMarker must leave plain
// markers out.
class SpecialMarker : public Marker {};

// Walks from the object up to its root and stops at the first own flag that is off. It does not
// ask activeInHierarchy, because that answer is itself under test. For e in the field below, e's
// own flag is on but the shelf's is off, so the result is false.
bool ActiveBySelfFlags(const GameObject& object) {
  for (const GameObject* node = &object; node; node = node->parent()) {
    if (!node->activeSelf()) return false;
  }
  return true;
}

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
  std::vector<std::string> names;
  for (const GameObject* object : objects) names.push_back(object->name());
  return names;
}

// Gives one name per component, not per object, and keeps the order: two markers on a give "a",
// "a".
template <class T>
std::vector<std::string> OwnerNames(const std::vector<T*>& components) {
  std::vector<std::string> names;
  for (const T* component : components) names.push_back(component->gameObject().name());
  return names;
}

// The names come out in the order of world.objects(), so comparing with this list checks the order
// of a search as well as its content.
std::vector<std::string> TaggedTheSlowWay(const World& world, const std::string& tag) {
  std::vector<std::string> names;
  for (const auto& object : world.objects()) {
    if (ActiveBySelfFlags(*object) && object->tag() == tag) names.push_back(object->name());
  }
  return names;
}

template <class T>
std::vector<std::string> OfTypeTheSlowWay(const World& world) {
  std::vector<std::string> names;
  for (const auto& object : world.objects()) {
    if (!ActiveBySelfFlags(*object)) continue;
    for (const auto& component : object->components()) {
      // The cast accepts subclasses and interfaces as well as the exact type. There is no break
      // after a match, so an object with two matching components is named twice, just as a search
      // must return both.
      if (dynamic_cast<T*>(component.get())) names.push_back(object->name());
    }
  }
  return names;
}

// Changes no object, but its searches make the world read its lists, which is why the cases call
// it once before their change. The active flag is compared first, since a wrong flag would explain
// wrong lists.
void ExpectSearchesMatchTheObjects(World& world) {
  for (const auto& object : world.objects()) {
    EXPECT_EQ(object->activeInHierarchy(), ActiveBySelfFlags(*object)) << object->name();
  }
  // "Untagged" is the name of a default Tag, so this entry covers the objects that were given no
  // tag, such as c and the holder.
  for (const std::string tag : {"Target", "Other", "Untagged"}) {
    SCOPED_TRACE(tag);
    const std::vector<std::string> expected = TaggedTheSlowWay(world, tag);
    EXPECT_EQ(Names(world.FindGameObjectsWithTag(tag)), expected);
    // Starts with two null entries, so the overload must replace what the vector holds. If it
    // appended instead, Names would dereference a null pointer.
    std::vector<GameObject*> reused{nullptr, nullptr};
    world.FindGameObjectsWithTag(Tag(tag), reused);
    EXPECT_EQ(Names(reused), expected);
    const GameObject* first = world.FindWithTag(tag);
    // The single search must agree with the front of the full list. A null result is turned into
    // an empty name, which matches an empty list.
    EXPECT_EQ(first ? first->name() : "", expected.empty() ? "" : expected.front());
  }
  EXPECT_EQ(OwnerNames(world.FindObjectsOfType<Marker>()), OfTypeTheSlowWay<Marker>(world));
  EXPECT_EQ(OwnerNames(world.FindObjectsOfType<SpecialMarker>()), OfTypeTheSlowWay<SpecialMarker>(world));
  std::vector<std::string> labels;
  // Named has no gameObject(), so OwnerNames cannot be used here; label() returns the owner's name
  // and gives a comparable list.
  for (const Named* named : world.FindObjectsOfType<Named>()) labels.push_back(named->label());
  EXPECT_EQ(labels, OfTypeTheSlowWay<Named>(world));
}

// a, b, d tagged "Target"; d under the active holder; the shelf starts hidden with its
// own tagged child e.
struct Field {
  // Members are initialised in the order they are declared, not in the order written here. The
  // holder must stay declared before d and the shelf before e, because each child takes its
  // parent's address. That order is also the creation order the expected lists follow: a, b, d for
  // "Target".
  explicit Field(World& world)
      : a(world.CreateObject("a")),
        b(world.CreateObject("b")),
        c(world.CreateObject("c")),
        holder(world.CreateObject("holder")),
        d(world.CreateObject("d", &holder)),
        shelf(world.CreateObject("shelf")),
        e(world.CreateObject("e", &shelf)) {
    for (GameObject* tagged : {&a, &b, &d, &e}) tagged->SetTag("Target");
    a.AddComponent<Marker>();
    b.AddComponent<SpecialMarker>();
    c.AddComponent<Marker>();
    d.AddComponent<Marker>();
    e.AddComponent<Marker>();
    // Comes after e has its tag and marker, so e leaves the results only through its parent, with
    // its own flag still on.
    shelf.SetActive(false);
  }
  GameObject& a;
  GameObject& b;
  GameObject& c;
  GameObject& holder;
  GameObject& d;
  GameObject& shelf;
  GameObject& e;
};

TEST(Registries, EverySearchFollowsTheChangeThatWasJustMade) {
  struct Case {
    const char* what;
    std::function<void(World&, Field&)> change;
  };
  const Case cases[] = {
      {"re-tagged away", [](World&, Field& f) { f.a.SetTag("Other"); }},
      {"re-tagged in", [](World&, Field& f) { f.c.SetTag("Target"); }},
      {"re-tagged while hidden, then shown",
       [](World&, Field& f) {
         // The tag changes while the object is hidden, so showing it again must list it under
         // "Other" and not under the tag it had when it was hidden.
         f.a.SetActive(false);
         f.a.SetTag("Other");
         f.a.SetActive(true);
       }},
      {"deactivated", [](World&, Field& f) { f.a.SetActive(false); }},
      {"parent deactivated", [](World&, Field& f) { f.holder.SetActive(false); }},
      {"hidden parent shown", [](World&, Field& f) { f.shelf.SetActive(true); }},
      {"hidden and shown in one frame",
       [](World&, Field& f) {
         // No search runs between the two calls. The object must return to its old place, giving
         // a, b, d and not a, d, b.
         f.b.SetActive(false);
         f.b.SetActive(true);
       }},
      {"reparented under an inactive parent", [](World&, Field& f) { f.a.SetParent(&f.shelf); }},
      {"reparented under an inactive parent and back",
       [](World&, Field& f) {
         // The own flag of a stays on throughout; only the parent hides it, and a null parent
         // makes it a root again.
         f.a.SetParent(&f.shelf);
         f.a.SetParent(nullptr);
       }},
      {"taken out of a hidden parent", [](World&, Field& f) { f.e.SetParent(nullptr); }},
      {"inactive own flag under a parent that is shown",
       [](World&, Field& f) {
         // Showing the shelf must not bring e back, because e's own flag is now off as well.
         f.e.SetActive(false);
         f.shelf.SetActive(true);
       }},
      {"component added mid-frame", [](World&, Field& f) { f.holder.AddComponent<SpecialMarker>(); }},
      {"component added to an older object",
       [](World& w, Field& f) {
         // The second marker on a is newer than the one on "late", yet it must be listed beside
         // a's first marker, because results follow the objects and not the time a component was
         // added.
         w.CreateObject("late").AddComponent<Marker>();
         f.a.AddComponent<Marker>();
       }},
      {"component destroyed", [](World& w, Field& f) { w.Destroy(*f.b.GetComponent<Marker>()); }},
      {"object destroyed", [](World& w, Field& f) { w.Destroy(f.a); }},
      {"parent destroyed", [](World& w, Field& f) { w.Destroy(f.holder); }},
      {"object created hidden under the shelf",
       [](World& w, Field& f) { w.CreateObject("new", &f.shelf).SetTag("Target"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    Field field(world);
    ExpectSearchesMatchTheObjects(world);  // the lists are read once before the change
    c.change(world, field);
    // Compared inside the same frame first, where a destroyed object still counts, and again after
    // Step has carried out the destroys.
    ExpectSearchesMatchTheObjects(world);
    world.Step(kStep);
    ExpectSearchesMatchTheObjects(world);
  }
}

TEST(Registries, ADestroyedObjectIsFoundUntilTheEndOfItsFrameAndThenGone) {
  World world;
  Field field(world);
  ASSERT_EQ(Names(world.FindGameObjectsWithTag("Target")), (std::vector<std::string>{"a", "b", "d"}));
  world.Destroy(field.a);
  EXPECT_EQ(Names(world.FindGameObjectsWithTag("Target")), (std::vector<std::string>{"a", "b", "d"}));
  // b is listed because a SpecialMarker is a Marker, and e is missing because the shelf hides it.
  EXPECT_EQ(OwnerNames(world.FindObjectsOfType<Marker>()), (std::vector<std::string>{"a", "b", "c", "d"}));
  world.Step(kStep);
  EXPECT_EQ(Names(world.FindGameObjectsWithTag("Target")), (std::vector<std::string>{"b", "d"}));
  EXPECT_EQ(OwnerNames(world.FindObjectsOfType<Marker>()), (std::vector<std::string>{"b", "c", "d"}));
}

TEST(Registries, ATagNoObjectEverHadFindsNothing) {
  World world;
  Field field(world);
  EXPECT_TRUE(world.FindGameObjectsWithTag("NeverUsedAnywhere").empty());
  EXPECT_EQ(world.FindWithTag("NeverUsedAnywhere"), nullptr);
  // Asked after both searches, so it also shows that searching for an unknown name does not
  // register it as a tag.
  EXPECT_FALSE(Tag::Existing("NeverUsedAnywhere"));
  // The second name is put together at run time, so equality must depend on the text and not on
  // the address of a literal.
  EXPECT_EQ(Tag("Target"), Tag(std::string("Tar") + "get"));
  EXPECT_EQ(Tag("Target").name(), "Target");
  EXPECT_EQ(Tag().name(), "Untagged");
}

TEST(Registries, AComponentAddedByATickIsFoundInTheSameFrame) {
  // Adds a marker to its own object on its first tick and looks for it at once.
  class AddsAMarker : public Component {
   public:
    std::vector<std::string> seen;
    void Update() override {
      // Update runs again on later frames. The search below finds at least the marker just added,
      // so a filled list means the work is done and no second marker is added.
      if (!seen.empty()) return;
      gameObject().AddComponent<SpecialMarker>();
      seen = OwnerNames(world().FindObjectsOfType<SpecialMarker>());
    }
  };
  World world;
  Field field(world);
  // Reads the list before the frame, so the marker added during the tick has to reach a list that
  // already exists.
  EXPECT_EQ(OwnerNames(world.FindObjectsOfType<SpecialMarker>()), (std::vector<std::string>{"b"}));
  auto& adder = field.a.AddComponent<AddsAMarker>();
  world.Step(kStep);
  // a comes before b although its marker is newer, since a is the older object.
  EXPECT_EQ(adder.seen, (std::vector<std::string>{"a", "b"}));
}

TEST(ComponentLookup, ByBaseClassSubclassAndInterfaceInTheOrderAdded) {
  World world;
  GameObject& object = world.CreateObject("object");
  Marker& plain = object.AddComponent<Marker>();
  SpecialMarker& special = object.AddComponent<SpecialMarker>();
  // Asked twice: the second answer comes from what the first one learnt.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(object.GetComponent<Marker>(), &plain);
    EXPECT_EQ(object.GetComponent<SpecialMarker>(), &special);
    EXPECT_EQ(object.GetComponents<Marker>(), (std::vector<Marker*>{&plain, &special}));
    EXPECT_EQ(object.GetComponents<Named>(), (std::vector<Named*>{&plain, &special}));
    // Every component is a Component, so this returns the one added first.
    EXPECT_EQ(object.GetComponent<Component>(), &plain);
    // A miss must stay a miss in the second round, when the answer may come from what was
    // remembered.
    EXPECT_EQ(object.GetComponent<Camera>(), nullptr);
  }
}

TEST(ComponentLookup, AnInterfaceIsFoundOnEachComponentOfATypeAsItsOwn) {
  World world;
  std::vector<Marker*> markers;
  for (const char* name : {"first", "second", "third"})
    markers.push_back(&world.CreateObject(name).AddComponent<Marker>());
  // Asked twice: the second answer comes from what the first one learnt.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    std::vector<std::string> labels;
    for (Marker* marker : markers) {
      Named* named = marker->gameObject().GetComponent<Named>();
      // The cast gives the address of the Named part inside this very marker. If the lookup
      // remembered a pointer for the type instead of the way to reach it, the second and third
      // objects would get the first one's interface.
      EXPECT_EQ(named, static_cast<Named*>(marker));
      // A failed EXPECT does not end the test, so a null result must be kept from being
      // dereferenced.
      if (named) labels.push_back(named->label());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"first", "second", "third"}));
  }
}

// --- the main camera, kept between changes -------------------------------------------

TEST(Registries, TheMainCameraFollowsEveryChangeToTheCameras) {
  struct Case {
    const char* what;
    std::function<void(World&, Camera& first, Camera& second)> change;
    std::string beforeTheFrameEnds;  // empty: none
    std::string afterTheFrame;
  };
  const Case cases[] = {
      {"main camera disabled", [](World&, Camera& first, Camera&) { first.SetEnabled(false); }, "second", "second"},
      {"main camera re-tagged", [](World&, Camera& first, Camera&) { first.gameObject().SetTag("Untagged"); }, "second",
       "second"},
      {"main camera hidden", [](World&, Camera& first, Camera&) { first.gameObject().SetActive(false); }, "second",
       "second"},
      {"main camera destroyed", [](World& w, Camera& first, Camera&) { w.Destroy(first.gameObject()); }, "first",
       "second"},
      {"main camera component destroyed", [](World& w, Camera& first, Camera&) { w.Destroy(first); }, "first",
       "second"},
      {"every camera disabled",
       [](World&, Camera& first, Camera& second) {
         first.SetEnabled(false);
         second.SetEnabled(false);
       },
       "", ""},
      {"disabled then enabled again",
       [](World&, Camera& first, Camera&) {
         first.SetEnabled(false);
         first.SetEnabled(true);
       },
       "first", "first"},
      {"an older untagged camera tagged", [](World& w, Camera&, Camera&) { w.Find("older")->SetTag("MainCamera"); },
       "older", "older"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    // Created first but left without a tag, so Main passes over it until the last case tags it;
    // then it wins as the oldest.
    world.CreateObject("older").AddComponent<Camera>();
    auto addCamera = [&world](const char* name) -> Camera& {
      GameObject& object = world.CreateObject(name);
      object.SetTag("MainCamera");
      return object.AddComponent<Camera>();
    };
    Camera& first = addCamera("first");
    Camera& second = addCamera("second");
    // Makes the world settle on a main camera before the change, so that an answer kept too long
    // would show up below.
    ASSERT_EQ(Camera::Main(world), &first);
    c.change(world, first, second);
    // Asked before the frame ends: a disabled camera has already given way to "second", while a
    // destroyed one is still the answer until Step.
    const Camera* main = Camera::Main(world);
    EXPECT_EQ(main ? main->gameObject().name() : "", c.beforeTheFrameEnds);
    world.Step(kStep);
    main = Camera::Main(world);
    EXPECT_EQ(main ? main->gameObject().name() : "", c.afterTheFrame);
  }
}

}  // namespace
}  // namespace engine
