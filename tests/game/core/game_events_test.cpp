/*
 * Pins down how a Subject hands a GameAction to its observers: order, duplicates, removal, changes
 * made while an event is under way, and exceptions. Announcer makes the notifying call public, and
 * each Recorder appends its name and the action to one shared log, so a test can state the
 * expected deliveries as a single ordered list. An optional reaction lets a test subscribe,
 * unsubscribe or throw from inside a delivery. The last test drives Subscription against subjects
 * that live as components in an engine world.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "game/core/observer.h"

namespace {

using Delivery = std::pair<std::string, GameAction>;

// Raising events is the subject's own business; the test needs to raise them.
class Announcer : public Subject {
 public:
  using Subject::NotifyObserver;
};

// Writes each delivery to a shared log, then runs an optional reaction.
class Recorder : public IObserver {
 public:
  Recorder(std::string name, std::vector<Delivery>& log) : name(std::move(name)), log(log) {}

  void OnNotify(GameAction action) override {
    // The entry is written before the reaction runs, so an observer whose reaction throws still
    // shows up in the log.
    log.emplace_back(name, action);
    // An empty std::function tests false; calling it would throw std::bad_function_call.
    if (reaction) {
      reaction();
    }
  }

  std::string name;
  // Held by reference so that several recorders share one sequence; the vector must outlive them
  // all.
  std::vector<Delivery>& log;
  std::function<void()> reaction;
};

// The log is declared ahead of the recorders that refer to it, so it is destroyed after them.
class GameEventsTest : public ::testing::Test {
 protected:
  Announcer subject;
  std::vector<Delivery> log;
  Recorder a{"a", log};
  Recorder b{"b", log};
  Recorder c{"c", log};
};

TEST(GameActionTest, NumbersAreFixed) {
  // Checked at compile time: a changed underlying type stops the build instead of failing a run.
  static_assert(std::is_same_v<std::underlying_type_t<GameAction>, int32_t>);
  const std::pair<GameAction, int32_t> numbers[] = {
      {GameAction::ThemeClick, 0},     {GameAction::CollectionReady, 1}, {GameAction::Battle, 2},
      {GameAction::Attack, 3},         {GameAction::WinBattle, 4},       {GameAction::LoseBattle, 5},
      {GameAction::ChangeShowcase, 6}, {GameAction::BattleCancel, 7},    {GameAction::EndBattle, 8},
      {GameAction::Spawn, 9},          {GameAction::Begin, 10},          {GameAction::AdFail, 11},
      {GameAction::Combat, 12},
  };
  for (const auto& [action, number] : numbers) {
    EXPECT_EQ(static_cast<int32_t>(action), number);
  }
}

TEST_F(GameEventsTest, DeliversTheActionToEveryObserverInSubscriptionOrder) {
  // b joins first so that the expected order differs from both the names' and the fixture's own
  // order.
  subject.AddObserver(&b);
  subject.AddObserver(&a);
  subject.NotifyObserver(GameAction::Combat);
  EXPECT_EQ(log, (std::vector<Delivery>{{"b", GameAction::Combat}, {"a", GameAction::Combat}}));
}

TEST_F(GameEventsTest, ObserverAddedTwiceHearsTwiceUntilRemovedOnce) {
  subject.AddObserver(&a);
  subject.AddObserver(&a);
  subject.NotifyObserver(GameAction::Spawn);
  EXPECT_EQ(log.size(), 2u);

  log.clear();
  subject.RemoveObserver(&a);
  subject.NotifyObserver(GameAction::Spawn);
  EXPECT_EQ(log, (std::vector<Delivery>{{"a", GameAction::Spawn}}));
}

TEST_F(GameEventsTest, RemoveTakesOnlyTheFirstOccurrence) {
  subject.AddObserver(&a);
  subject.AddObserver(&b);
  subject.AddObserver(&a);
  // From a, b, a the first a goes, leaving b, a; dropping the last one would leave a, b.
  subject.RemoveObserver(&a);
  subject.NotifyObserver(GameAction::Attack);
  EXPECT_EQ(log, (std::vector<Delivery>{{"b", GameAction::Attack}, {"a", GameAction::Attack}}));
}

TEST_F(GameEventsTest, RemovingAnUnsubscribedObserverChangesNothing) {
  subject.AddObserver(&a);
  subject.RemoveObserver(&b);
  subject.NotifyObserver(GameAction::Begin);
  EXPECT_EQ(log, (std::vector<Delivery>{{"a", GameAction::Begin}}));
}

TEST_F(GameEventsTest, UnsubscribingDuringDeliveryDoesNotChangeWhoHearsTheCurrentEvent) {
  // a is first in line, so both removals happen before b and c are reached; c must still receive
  // this event.
  a.reaction = [&] {
    subject.RemoveObserver(&a);
    subject.RemoveObserver(&c);
  };
  subject.AddObserver(&a);
  subject.AddObserver(&b);
  subject.AddObserver(&c);

  subject.NotifyObserver(GameAction::Battle);
  EXPECT_EQ(log,
            (std::vector<Delivery>{{"a", GameAction::Battle}, {"b", GameAction::Battle}, {"c", GameAction::Battle}}));

  log.clear();
  subject.NotifyObserver(GameAction::EndBattle);
  EXPECT_EQ(log, (std::vector<Delivery>{{"b", GameAction::EndBattle}}));
}

TEST_F(GameEventsTest, SubscribingDuringDeliveryTakesEffectFromTheNextEvent) {
  a.reaction = [&] { subject.AddObserver(&b); };
  subject.AddObserver(&a);

  subject.NotifyObserver(GameAction::Battle);
  EXPECT_EQ(log, (std::vector<Delivery>{{"a", GameAction::Battle}}));

  log.clear();
  // Without this the second event would subscribe b once more.
  a.reaction = nullptr;
  subject.NotifyObserver(GameAction::Begin);
  EXPECT_EQ(log, (std::vector<Delivery>{{"a", GameAction::Begin}, {"b", GameAction::Begin}}));
}

TEST_F(GameEventsTest, ExceptionStopsDeliveryAndReachesTheRaiser) {
  b.reaction = [] { throw std::runtime_error("reaction failed"); };
  subject.AddObserver(&a);
  subject.AddObserver(&b);
  subject.AddObserver(&c);

  // b logs and then throws, so its entry is present while c, next in line, has none.
  EXPECT_THROW(subject.NotifyObserver(GameAction::WinBattle), std::runtime_error);
  EXPECT_EQ(log, (std::vector<Delivery>{{"a", GameAction::WinBattle}, {"b", GameAction::WinBattle}}));
}

TEST_F(GameEventsTest, EventWithoutObserversIsLostNotQueued) {
  subject.AddObserver(&a);
  subject.RemoveObserver(&a);
  subject.NotifyObserver(GameAction::AdFail);
  EXPECT_TRUE(log.empty());

  // Had AdFail been kept for later, it would appear in the log ahead of LoseBattle.
  subject.AddObserver(&a);
  subject.NotifyObserver(GameAction::LoseBattle);
  EXPECT_EQ(log, (std::vector<Delivery>{{"a", GameAction::LoseBattle}}));
}

// An enabled observer hears its subjects once, however often it subscribes, and a
// disabled one hears none of them, even the one its field no longer names.
TEST(SubscriptionTest, HearsEachSubjectOnceAndLeavesExactlyThoseItJoined) {
  engine::World world;
  engine::GameObject& holder = world.CreateObject("Subjects");
  engine::Ref<Subject> first = &holder.AddComponent<Announcer>();
  engine::Ref<Subject> second = &holder.AddComponent<Announcer>();
  // An empty reference, placed between two real ones to show that it is skipped and does not end
  // the list.
  engine::Ref<Subject> missing;
  std::vector<Delivery> log;
  Recorder listener{"listener", log};
  Subscription subscription;

  subscription.Subscribe(&listener, {first, missing, second});
  subscription.Subscribe(&listener, {first, second});
  static_cast<Announcer&>(*first).NotifyObserver(GameAction::Battle);
  static_cast<Announcer&>(*second).NotifyObserver(GameAction::Attack);
  EXPECT_EQ(log, (std::vector<Delivery>{{"listener", GameAction::Battle}, {"listener", GameAction::Attack}}));

  first = nullptr;  // the field now names nothing; the subject itself lives on
  log.clear();
  subscription.Unsubscribe(&listener);
  // With first cleared, the holder's components are the way to reach both subjects and raise an
  // event on each.
  for (Announcer* subject : holder.GetComponents<Announcer>()) subject->NotifyObserver(GameAction::Begin);
  EXPECT_TRUE(log.empty());
}

}  // namespace
