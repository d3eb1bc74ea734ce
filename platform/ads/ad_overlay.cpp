/*
 * Builds the two ad views as interface objects over the SDK's state. The full-screen card is built
 * once; its countdown and notes are then recomputed from the SDK on each Update, while its kind
 * and unit id stay as they were at creation. Presses go the other way, from the buttons into the
 * SDK, and the views never remove themselves. They hold the SDK by reference, so it must outlive
 * them.
 */
#include "platform/ads/ad_overlay.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_builder.h"
#include "engine/ui/rect_transform.h"
#include "platform/ads/mobile_ads.h"

namespace adsdk {

namespace {

// The simulated network's own look, deliberately not the game's: an ad is a card of
// the network's, light on a near-black backdrop.
struct AdLook {
  engine::Color backdrop{0.03f, 0.03f, 0.05f, 0.94f};
  engine::Color card{0.96f, 0.96f, 0.93f, 1};
  engine::Color ink{0.12f, 0.12f, 0.16f, 1};
  engine::Color muted{0.38f, 0.38f, 0.44f, 1};
  engine::Color warning{0.78f, 0.2f, 0.12f, 1};
  engine::Color closeFace{0.2f, 0.2f, 0.26f, 1};
  engine::Color banner{0.93f, 0.93f, 0.9f, 1};
};
constexpr AdLook kLook;

engine::GameObject& Canvas(engine::World& world, const char* name, int sortingOrder) {
  engine::GameObject& canvas = engine::AddCanvas(world, name, sortingOrder);
  world.DontDestroyOnLoad(canvas);
  return canvas;
}

// Anchored at the parent's centre, so `position` is an offset from the middle of the card, with y
// upwards.
engine::Text& Label(engine::World& world, engine::GameObject& parent, const char* name, engine::Vector2 position,
                    engine::Vector2 size, const std::string& text, int fontSize, engine::Color color) {
  return engine::AddText(world, parent, name, {{0.5f, 0.5f}, position, size}, text, fontSize, color);
}

// With no default case, a compiler that checks enum switches can point out a format added later;
// the last return covers values outside the enum.
const char* KindText(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "Interstitial";
    case AdFormat::Rewarded:
      return "Rewarded video";
    case AdFormat::AppOpen:
      return "App-open ad";
    case AdFormat::Banner:
      return "Banner";
  }
  return "";
}

}  // namespace

// Meant to be called while an ad is showing; with none, the kind and unit texts are left empty.
engine::GameObject& AdOverlay::Create(engine::World& world, MobileAds& sdk) {
  const FullScreenAd* ad = sdk.shownAd();
  engine::GameObject& canvas = Canvas(world, "AdOverlay", kSortingOrder);
  auto& overlay = canvas.AddComponent<AdOverlay>(sdk);

  // The backdrop catches every press, so nothing of the game under it can be touched.
  engine::StretchToParent(engine::AddImage(world, canvas, "AdBackdrop", {}, kLook.backdrop).gameObject());

  // The whole card is the click target for the ad. The close button is a child of it with its own
  // handler, so closing and clicking reach different SDK calls.
  engine::GameObject& body = engine::AddLabelledButton(world, canvas,
                                                       {.name = "AdCard",
                                                        .placement = {{0.5f, 0.5f}, {0, 0}, {880, 1180}},
                                                        .label = "Advertisement",
                                                        .look = {kLook.card, kLook.ink, 84},
                                                        .onClick = [&sdk] { sdk.ClickShownAd(); },
                                                        .labelName = "AdLabel"})
                                 .gameObject();
  // The label has to be the button's first child and carry a RectTransform. It moves up from the
  // middle, where the countdown goes.
  auto& title = *body.GetChild(0)->GetComponent<engine::RectTransform>();
  title.anchoredPosition = {0, 360};
  title.sizeDelta = {800, 110};
  Label(world, body, "AdKind", {0, 260}, {800, 80}, ad ? KindText(ad->format()) : "", 52, kLook.muted);
  overlay.countdown_ = &Label(world, body, "AdCountdown", {0, 20}, {800, 260}, "", 200, kLook.ink);
  overlay.notes_[0] = &Label(world, body, "AdNote", {0, -230}, {840, 70}, "", 42, kLook.warning);
  overlay.notes_[1] = &Label(world, body, "AdNoteDetail", {0, -300}, {840, 70}, "", 42, kLook.warning);
  Label(world, body, "AdUnit", {0, -510}, {820, 60}, ad ? ad->unitId() : "", 30, kLook.muted);

  // At the card's corner, clear of the title; 65 px at the reference screen.
  engine::AddLabelledButton(world, body,
                            {.name = "AdClose",
                             .placement = {{0.5f, 0.5f}, {355, 505}, {130, 130}},
                             .label = "\u00d7",
                             .look = {kLook.closeFace, {1, 1, 1, 1}, 110},
                             .onClick = [&sdk] { sdk.CloseShownAd(); },
                             .labelName = "AdCloseMark"});

  // Fills the countdown and notes at once, so the card does not wait for its first frame update to
  // show them.
  overlay.Update();
  return canvas;
}

void AdOverlay::Update() {
  if (countdown_) countdown_->text = CountdownText();
  const std::array<std::string, 2> lines = NoteLines();
  for (std::size_t i = 0; i < notes_.size(); ++i) {
    if (notes_[i]) notes_[i]->text = lines[i];
  }
}

std::string AdOverlay::CountdownText() const {
  if (!sdk_.shownAd()) return "";
  // Tested before the number, so an ad that has run out reads "Done" and not 0.
  if (sdk_.shownAdFinished()) return "Done";
  // Rounded up, so a started second still counts: 4.2 s left shows 5, and 0.3 s shows 1.
  return std::to_string(static_cast<int>(std::ceil(sdk_.shownSecondsLeft())));
}

std::array<std::string, 2> AdOverlay::NoteLines() const {
  const FullScreenAd* ad = sdk_.shownAd();
  if (!ad) return {};
  const bool finished = sdk_.shownAdFinished();
  // Only a rewarded ad warns about closing early; the others keep both lines blank until they
  // finish.
  if (ad->format() != AdFormat::Rewarded) return {finished ? "Close to return to the game." : "", ""};
  if (finished) return {"Reward earned.", "Close to collect it."};
  return {"Watch to the end for your reward.", "Closing now forgoes the reward."};
}

engine::GameObject& BannerStrip::Create(engine::World& world, MobileAds& sdk) {
  engine::GameObject& canvas = Canvas(world, "AdBanner", kSortingOrder);
  // The centre sits half the height above the bottom edge, 67.5 of 135 units, so the strip rests
  // on that edge.
  engine::Image& strip =
      engine::AddImage(world, canvas, "BannerStrip", {{0.5f, 0}, {0, kHeight / 2}, {0, kHeight}}, kLook.banner);
  auto& stripRect = *strip.gameObject().GetComponent<engine::RectTransform>();
  // Anchors on both bottom corners, with a width of 0 beyond them, stretch the strip across the
  // whole canvas.
  stripRect.anchorMin = {0, 0};
  stripRect.anchorMax = {1, 0};
  strip.gameObject().AddComponent<engine::Button>().onClick.AddListener([&sdk] { sdk.ClickBanner(); });
  // As wide as its line, centred: the strip's corners stay free for a developer's control.
  engine::AddText(world, strip.gameObject(), "BannerText", {{0.5f, 0.5f}, {0, 0}, {640, kHeight}},
                  "Advertisement \u00b7 banner", 44, kLook.muted);
  return canvas;
}

}  // namespace adsdk
