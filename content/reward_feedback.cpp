#include "content/reward_feedback.h"

#include "content/style_table.h"
#include "content/widget_kit.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sector_disc.h"
#include "game/ui/fly_to.h"
#include "game/ui/particle_effect.h"
#include "game/ui/rising_text.h"
#include "game/ui/self_destroy.h"

namespace content {

engine::ObjectTemplate FloatingRewardText() {
  return {[](engine::World& world) -> engine::GameObject& {
    engine::GameObject& holder = world.CreateObject("FloatingReward");
    holder.AddComponent<engine::RectTransform>().sizeDelta = {700, 180};
    // First: the display writes its amount into the first label it finds.
    AddText(world, holder, "Amount", {{0.5f, 0.5f}, {0, 20}, {700, 120}}, "", font::kTitle, kGoldText);
    AddText(world, holder, "Kind", {{0.5f, 0.5f}, {0, -60}, {700, 60}}, "gold", font::kBody, kText);
    auto& rising = holder.AddComponent<RisingText>();
    rising.riseSpeed = 60;
    rising.readableSeconds = 1.2f;
    rising.fadeSeconds = 0.3f;
    return holder;
  }};
}

// On a canvas of their own, over the popups that pay (the wheel, the offline offer);
// left out while the player wants less motion.
engine::ObjectTemplate RewardCoins(engine::Vector2 from, engine::RectTransform& counter) {
  return {[from, target = engine::Ref<engine::RectTransform>(&counter)](engine::World& world) -> engine::GameObject& {
    // The credit comes 1.9 s after the amount shows; the last coin lands at 1.78 s.
    constexpr int kCoinCount = 5;
    constexpr float kFirstLeaves = 0.75f;
    constexpr float kBetweenCoins = 0.12f;
    constexpr float kFlightSeconds = 0.55f;
    constexpr float kCoinSize = 64;
    constexpr float kSpread = 46;
    constexpr float kBelow = 150;  // under the amount and its caption
    engine::GameObject& canvas = AddCanvas(world, "RewardCoins", layer::kCoins);
    canvas.AddComponent<ParticleEffect>();
    for (int i = 0; i < kCoinCount; ++i) {
      // A short zigzag row, spread out from the middle.
      const engine::Vector2 place{from.x + (static_cast<float>(i) - (kCoinCount - 1) / 2.0f) * kSpread,
                                  from.y - kBelow - static_cast<float>(i % 2) * 18};
      engine::GameObject& coin = AddRect(world, canvas, "Coin", {{0.5f, 0.5f}, place, {kCoinSize, kCoinSize}});
      auto& disc = coin.AddComponent<engine::SectorDisc>();
      disc.sectors = {kCoin};
      disc.rim = kCoinRim;
      auto& flight = coin.AddComponent<FlyTo>();
      flight.target = target;
      flight.delay = kFirstLeaves + kBetweenCoins * static_cast<float>(i);
      flight.seconds = kFlightSeconds;
    }
    canvas.AddComponent<SelfDestroy>(kFirstLeaves + kBetweenCoins * (kCoinCount - 1) + kFlightSeconds);
    return canvas;
  }};
}

engine::ObjectTemplate PrizeMessage(engine::Vector2 at, engine::Vector2 size, int fontSize) {
  return {[at, size, fontSize](engine::World& world) -> engine::GameObject& {
    engine::GameObject& holder = world.CreateObject("PrizeMessage");
    holder.AddComponent<engine::RectTransform>();
    engine::Image& badge = AddPanel(world, holder, "PrizeMessageBadge", {{0.5f, 0.5f}, {0, 0}, size}, kMessageBadge);
    badge.raycastTarget = false;
    AddText(world, badge.gameObject(), "PrizeMessageText", {{0.5f, 0.5f}, {0, 0}, {size.x - 20, size.y - 8}}, "",
            fontSize, kGoldText);
    AddPopIn(badge.gameObject());
    auto& rect = *holder.GetComponent<engine::RectTransform>();
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    // It stays in its place: the room round it belongs to other controls.
    auto& rising = holder.AddComponent<RisingText>();
    rising.riseSpeed = 0;
    rising.readableSeconds = 2.2f;
    rising.fadeSeconds = 0.4f;
    return holder;
  }};
}

}  // namespace content
