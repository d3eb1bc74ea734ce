#include "platform/ads/ad_overlay.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/layers.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "platform/ads/mobile_ads.h"

namespace adsdk {

namespace {

constexpr engine::Color kBackdrop{0.03f, 0.03f, 0.05f, 0.94f};
constexpr engine::Color kCard{0.96f, 0.96f, 0.93f, 1};
constexpr engine::Color kInk{0.12f, 0.12f, 0.16f, 1};
constexpr engine::Color kMuted{0.38f, 0.38f, 0.44f, 1};
constexpr engine::Color kWarning{0.78f, 0.2f, 0.12f, 1};
constexpr engine::Color kCloseButton{0.2f, 0.2f, 0.26f, 1};
constexpr engine::Color kBannerBack{0.93f, 0.93f, 0.9f, 1};

engine::GameObject& Canvas(engine::World& world, const char* name, int sortingOrder) {
  engine::GameObject& canvas = engine::CreateScaledCanvas(world, name, sortingOrder, {1080, 1920});
  world.DontDestroyOnLoad(canvas);
  return canvas;
}

engine::GameObject& Rect(engine::World& world, engine::GameObject& parent, const char* name,
                         engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 position,
                         engine::Vector2 size) {
  engine::GameObject& object = world.CreateObject(name, &parent);
  object.SetLayer(engine::Layers::NameToLayer("UI"));
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.anchorMin = anchorMin;
  rect.anchorMax = anchorMax;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return object;
}

engine::Image& Panel(engine::World& world, engine::GameObject& parent, const char* name,
                     engine::Vector2 position, engine::Vector2 size, engine::Color color) {
  auto& image = Rect(world, parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size).AddComponent<engine::Image>();
  image.color = color;
  return image;
}

engine::Text& Label(engine::World& world, engine::GameObject& parent, const char* name, engine::Vector2 position,
                    engine::Vector2 size, const std::string& text, int fontSize, engine::Color color) {
  auto& label = Rect(world, parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size).AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

const char* KindText(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded video";
    case AdFormat::AppOpen: return "App-open ad";
    case AdFormat::Banner: return "Banner";
  }
  return "";
}

}  // namespace

engine::GameObject& AdOverlay::Create(engine::World& world, MobileAds& sdk) {
  const FullScreenAd* ad = sdk.shownAd();
  engine::GameObject& canvas = Canvas(world, "AdOverlay", kSortingOrder);
  auto& overlay = canvas.AddComponent<AdOverlay>(sdk);

  // The backdrop catches every press, so nothing of the game under it can be touched.
  auto& backdrop = Rect(world, canvas, "AdBackdrop", {0, 0}, {1, 1}, {0, 0}, {0, 0}).AddComponent<engine::Image>();
  backdrop.color = kBackdrop;

  engine::Image& card = Panel(world, canvas, "AdCard", {0, 0}, {880, 1180}, kCard);
  card.gameObject().AddComponent<engine::Button>().onClick.AddListener([&sdk] { sdk.ClickShownAd(); });
  engine::GameObject& body = card.gameObject();
  Label(world, body, "AdLabel", {0, 360}, {800, 110}, "Advertisement", 84, kInk);
  Label(world, body, "AdKind", {0, 270}, {800, 80}, ad ? KindText(ad->format()) : "", 52, kMuted);
  overlay.countdown_ = &Label(world, body, "AdCountdown", {0, 20}, {800, 260}, "", 200, kInk);
  overlay.notes_[0] = &Label(world, body, "AdNote", {0, -230}, {840, 70}, "", 42, kWarning);
  overlay.notes_[1] = &Label(world, body, "AdNoteDetail", {0, -300}, {840, 70}, "", 42, kWarning);
  Label(world, body, "AdUnit", {0, -510}, {820, 60}, ad ? ad->unitId() : "", 30, kMuted);

  // At the card's corner, clear of the title; 65 px at the reference screen.
  auto& close = Panel(world, body, "AdClose", {355, 505}, {130, 130}, kCloseButton);
  close.gameObject().AddComponent<engine::Button>().onClick.AddListener([&sdk] { sdk.CloseShownAd(); });
  Label(world, close.gameObject(), "AdCloseMark", {0, 6}, {130, 130}, "\u00d7", 110, {1, 1, 1, 1});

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
  if (sdk_.shownAdFinished()) return "Done";
  return std::to_string(static_cast<int>(std::ceil(sdk_.shownSecondsLeft())));
}

std::array<std::string, 2> AdOverlay::NoteLines() const {
  const FullScreenAd* ad = sdk_.shownAd();
  if (!ad) return {};
  const bool finished = sdk_.shownAdFinished();
  if (ad->format() != AdFormat::Rewarded) return {finished ? "Close to return to the game." : "", ""};
  if (finished) return {"Reward earned.", "Close to collect it."};
  return {"Watch to the end for your reward.", "Closing now forgoes the reward."};
}

engine::GameObject& BannerStrip::Create(engine::World& world, MobileAds& sdk) {
  engine::GameObject& canvas = Canvas(world, "AdBanner", kSortingOrder);
  auto& strip = Rect(world, canvas, "BannerStrip", {0, 0}, {1, 0}, {0, kHeight / 2}, {0, kHeight})
                    .AddComponent<engine::Image>();
  strip.color = kBannerBack;
  strip.gameObject().AddComponent<engine::Button>().onClick.AddListener([&sdk] { sdk.ClickBanner(); });
  auto& label = Rect(world, strip.gameObject(), "BannerText", {0, 0}, {1, 1}, {0, 0}, {0, 0})
                    .AddComponent<engine::Text>();
  label.text = "Advertisement \u00b7 banner";
  label.fontSize = 44;
  label.color = kMuted;
  return canvas;
}

}  // namespace adsdk
