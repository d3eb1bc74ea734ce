// The short effects that show a reward: a spark burst, a rising text, a coin flying to
// a counter and a squash and stretch, at full motion and at reduced motion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/figure.h"
#include "engine/render/text_mesh.h"
#include "engine/time/motion_preference.h"
#include "engine/ui/text.h"
#include "game/ui/fly_to.h"
#include "game/ui/particle_burst.h"
#include "game/ui/rising_text.h"
#include "game/ui/squash_stretch.h"
#include "tests/engine/ui/interface_scene.h"

namespace {

constexpr float kStep = engine::testing::InterfaceScene::kStep;

// Serves as both test fixture and scene, so a test reaches the world and the canvas directly.
// Googletest builds a new fixture for each test, which is why the times given to RunUntil count
// from a fresh clock. RunUntil adds half a step to the comparison, so it stops on the frame
// nearest to the wanted time even if the summed clock is slightly off, and runs no frame for a
// time already reached.
class FeedbackEffects : public ::testing::Test, public engine::testing::InterfaceScene {
 protected:
  FeedbackEffects() { world.log().SetEcho(false); }

  // Runs frames until `seconds` of game time have passed since the scene began.
  void RunUntil(float seconds) {
    while (world.clock().time() + kStep / 2 < seconds) world.Step(kStep);
  }
  // The tests call this before they create an effect, so the preference holds from the effect's
  // first frame.
  void ReduceMotion() { world.Service<engine::MotionPreference>().reduced = true; }
  // The reference turns false once its object is destroyed, which lets a test ask about an object
  // that may be gone.
  bool Alive(const engine::Ref<engine::GameObject>& object) const { return static_cast<bool>(object); }
};

TEST_F(FeedbackEffects, ABurstThrowsSparksOutFromItsCentreWhileTheyShrinkAndThenGoes) {
  engine::GameObject& effect = world.CreateObject("Burst");
  auto& flash = effect.AddComponent<engine::Figure>();
  // This figure lies exactly on the burst's centre, where there is no direction to fly in. The
  // spark below lies one unit above the centre, so its direction is +y.
  flash.offset = {0.5f, 0, 0};
  flash.size = {1, 1, 1};
  auto& spark = effect.AddComponent<engine::Figure>();
  spark.offset = {0.5f, 1, 0};
  spark.size = {0.2f, 0.2f, 0.2f};
  spark.color = {1, 1, 1, 1};
  auto& burst = effect.AddComponent<ParticleBurst>();
  burst.seconds = 0.5f;
  burst.distance = 2;
  burst.center = {0.5f, 0, 0};
  const engine::Ref<engine::GameObject> shown(&effect);

  world.Step(kStep);
  RunUntil(0.25f);
  // Half its life: three quarters of the way (it slows as it goes), along +y from the centre.
  EXPECT_NEAR(spark.offset.x, 0.5f, 1e-4f);
  // Half the life is 0.25 / 0.5 = 0.5, and an ease-out square gives 1 - 0.5 * 0.5 = 0.75 of the
  // distance. The spark started at height 1 and has 2 * 0.75 = 1.5 added, which makes 2.5.
  EXPECT_NEAR(spark.offset.y, 1 + 2 * 0.75f, 0.05f);
  // The size shrinks evenly, unlike the flight: half the life leaves half of 0.2.
  EXPECT_NEAR(spark.size.x, 0.1f, 0.01f);
  EXPECT_EQ(flash.offset, (engine::Vector3{0.5f, 0, 0})) << "a figure on the centre stays there";
  EXPECT_NEAR(flash.size.x, 0.5f, 0.03f);
  // Just past the half second of life, when the whole object must be gone and not only its
  // figures.
  RunUntil(0.52f);
  EXPECT_FALSE(Alive(shown));
}

TEST_F(FeedbackEffects, AWorldTextRisesStaysReadableThenFadesAndGoes) {
  engine::GameObject& holder = world.CreateObject("Bonus");
  auto& text = holder.AddComponent<engine::TextMesh>();
  text.text = "+52";
  text.color = {1, 0.8f, 0.2f, 1};
  auto& rising = holder.AddComponent<RisingText>();
  rising.riseSpeed = 1;
  rising.readableSeconds = 1;
  rising.fadeSeconds = 0.4f;
  const engine::Ref<engine::GameObject> shown(&holder);

  RunUntil(0.5f);
  // One unit a second for half a second, measured in world height because this object has no rect.
  EXPECT_NEAR(holder.transform().position().y, 0.5f, 0.05f);
  RunUntil(0.98f);
  EXPECT_EQ(text.color.a, 1) << "at full strength for its readable time";
  RunUntil(1.2f);
  // The fade starts at 1 s and lasts 0.4 s, so at 1.2 s half of it has passed and half the
  // strength is left.
  EXPECT_NEAR(text.color.a, 0.5f, 0.06f);
  EXPECT_EQ(text.color.r, 1) << "only the strength fades";
  // The whole life is 1 + 0.4 = 1.4 seconds.
  RunUntil(1.42f);
  EXPECT_FALSE(Alive(shown));
}

TEST_F(FeedbackEffects, WithReducedMotionATextStaysWhereItAppearedForAsLong) {
  ReduceMotion();
  engine::GameObject& holder = AddRect("Reward", canvas, {100, 200, 300, 60});
  // The text sits on a child of the object that carries RisingText, so the fade has to reach down
  // to it.
  auto& label = AddRect("Amount", holder, {0, 0, 300, 60}).AddComponent<engine::Text>();
  label.color = {1, 1, 1, 1};
  auto& rising = holder.AddComponent<RisingText>();
  rising.riseSpeed = 60;
  rising.readableSeconds = 1;
  rising.fadeSeconds = 0.3f;
  const engine::Ref<engine::GameObject> shown(&holder);

  RunUntil(0.9f);
  // At 60 units a second a full-motion text would have risen by 54 by now.
  EXPECT_EQ(holder.GetComponent<engine::RectTransform>()->anchoredPosition.y, 200);
  EXPECT_EQ(label.color.a, 1);
  RunUntil(1.25f);
  EXPECT_TRUE(Alive(shown));
  // Of the 0.3 s fade 0.25 s has passed, and an even fade would leave about 0.17. The text is
  // still alive, so reduced motion drops the movement but keeps the fade and the lifetime of 1.3
  // s.
  EXPECT_LT(label.color.a, 0.5f);
  RunUntil(1.32f);
  EXPECT_FALSE(Alive(shown));
}

TEST_F(FeedbackEffects, ATextHiddenWithItsScreenIsGoneWhenTheScreenShowsAgain) {
  engine::GameObject& screen = AddRect("Popup", canvas, {0, 0, 540, 960});
  engine::GameObject& message = AddRect("Message", screen, {100, 200, 300, 60});
  message.AddComponent<RisingText>();
  const engine::Ref<engine::GameObject> shown(&message);
  RunUntil(0.2f);
  // The parent is hidden, not the message itself, so the effect has to notice that it became
  // inactive through its screen. The frame that follows lets the removal take effect before the
  // screen returns.
  screen.SetActive(false);
  world.Step(kStep);
  screen.SetActive(true);
  EXPECT_FALSE(Alive(shown));
}

TEST_F(FeedbackEffects, AnInterfaceTextRisesUpItsCanvas) {
  engine::GameObject& holder = AddRect("Reward", canvas, {100, 200, 300, 60});
  auto& rising = holder.AddComponent<RisingText>();
  rising.riseSpeed = 60;
  RunUntil(0.5f);
  // 200 + 60 * 0.5 = 230. On a canvas the speed is in anchored units, not world units.
  EXPECT_NEAR(holder.GetComponent<engine::RectTransform>()->anchoredPosition.y, 230, 1.5f);
}

TEST_F(FeedbackEffects, ACoinWaitsThenFliesToItsTargetAndIsGoneOnArrival) {
  engine::GameObject& counter = AddRect("Counter", canvas, {380, 880, 140, 60});  // centre 450, 910
  engine::GameObject& coin = AddRect("Coin", canvas, {40, 40, 20, 20});           // placed by its corner
  auto& flight = coin.AddComponent<FlyTo>();
  flight.target = counter.GetComponent<engine::RectTransform>();
  flight.delay = 0.5f;
  flight.seconds = 0.5f;
  const engine::Ref<engine::GameObject> shown(&coin);
  // This reads through the coin and is valid only while the coin exists, so the final position has
  // to be saved before the coin goes.
  auto at = [&coin] { return coin.GetComponent<engine::RectTransform>()->screenPosition(); };

  RunUntil(0.45f);
  EXPECT_EQ(at(), (engine::Vector2{40, 40})) << "it waits where it was put";
  RunUntil(0.75f);
  EXPECT_GT((at() - engine::Vector2{40, 40}).magnitude(), 20) << "on its way";
  // Where it was last drawn, on the frame before it went.
  engine::Vector2 last = at();
  // The time limit ends the loop if the coin fails to disappear, and the check on the clock below
  // then fails.
  while (Alive(shown) && world.clock().time() < 1.1f) {
    // Saved before the step, because that step may be the one that destroys the coin.
    last = at();
    world.Step(kStep);
  }
  // The saved position is from a frame before arrival, so it is close to the centre and not on it.
  // The coin was placed by its corner but has to aim for the centre of the counter.
  EXPECT_LT((last - engine::Vector2{450, 910}).magnitude(), 40) << "at the counter's centre";
  EXPECT_NEAR(world.clock().time(), 1, 0.02f) << "gone on arrival";
}

TEST_F(FeedbackEffects, ACoinWithoutATargetStaysAndGoesAtItsTime) {
  engine::GameObject& coin = AddRect("Coin", canvas, {40, 40, 20, 20});
  auto& flight = coin.AddComponent<FlyTo>();
  flight.delay = 0.2f;
  flight.seconds = 0.3f;
  const engine::Ref<engine::GameObject> shown(&coin);
  // Waiting and flight together last 0.2 + 0.3 = 0.5 seconds, and a missing target must neither
  // move the coin nor keep it past that time.
  RunUntil(0.45f);
  EXPECT_EQ(coin.GetComponent<engine::RectTransform>()->screenPosition(), (engine::Vector2{40, 40}));
  RunUntil(0.52f);
  EXPECT_FALSE(Alive(shown));
}

// The lowest and highest height an object's scale reaches on each frame of its bounce,
// and the time it comes back to rest.
struct Bounce {
  // Starts far above a real scale so that the first sample replaces it. The two maxima can start
  // at zero because scales here are positive.
  float lowest = 1e9f;
  float highest = 0;
  float widest = 0;
  // Counted from the start of the bounce. Zero also means that the object was not at rest on the
  // last frame seen.
  float restAt = 0;
};

class Bouncing : public FeedbackEffects {
 protected:
  // Starts the bounce itself and samples the scale after each step. The resting scale has to be
  // read before SquashAndStretch is called, as later reads may find the object already deformed.
  Bounce Watch(engine::GameObject& object, float seconds) {
    Bounce seen;
    const engine::Vector3 rest = object.transform().localScale();
    const float start = world.clock().time();
    SquashAndStretch(object);
    while (world.clock().time() - start < seconds) {
      world.Step(kStep);
      const engine::Vector3 scale = object.transform().localScale();
      seen.lowest = std::min(seen.lowest, scale.y);
      seen.highest = std::max(seen.highest, scale.y);
      seen.widest = std::max(seen.widest, scale.x);
      if (scale == rest && seen.restAt == 0) seen.restAt = world.clock().time() - start;
      // On its way from squashed to stretched the object can pass through its own scale. Clearing
      // the time on each frame away from rest leaves only the final return.
      if (scale != rest) seen.restAt = 0;
    }
    return seen;
  }
};

TEST_F(Bouncing, SquashesThenStretchesThenSettlesAtItsOwnScale) {
  engine::GameObject& model = world.CreateObject("Model");
  // A scale other than 1 shows that the bounce works relative to the object: 1.6 is 80 percent of
  // 2 and 2.4 is 120 percent. A bounce that assumed unit scale would fail the last check.
  model.transform().SetLocalScale({2, 2, 2});
  const Bounce seen = Watch(model, 0.6f);
  EXPECT_LT(seen.lowest, 1.6f) << "squashed";
  EXPECT_GT(seen.widest, 2.4f) << "and wide while squashed";
  EXPECT_GT(seen.highest, 2.3f) << "stretched";
  EXPECT_GT(seen.restAt, 0.25f) << "a tween over several frames, not a jump";
  EXPECT_LT(seen.restAt, 0.4f);
  EXPECT_EQ(model.transform().localScale(), (engine::Vector3{2, 2, 2}));
}

TEST_F(Bouncing, WithReducedMotionTheBounceIsShort) {
  ReduceMotion();
  engine::GameObject& model = world.CreateObject("Model");
  const Bounce seen = Watch(model, 0.6f);
  // Above zero proves that the object did come back to rest within the watched time. The limit
  // below is shorter than the quarter second that a full bounce exceeds.
  EXPECT_GT(seen.restAt, 0);
  EXPECT_LT(seen.restAt, 0.15f);
  EXPECT_EQ(model.transform().localScale(), engine::Vector3::one());
}

}  // namespace
