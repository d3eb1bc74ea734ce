/*
 * Simulates an ads SDK on the frame loop: a call logs a request, settles or schedules its outcome
 * and queues callbacks, which Tick runs later, so none runs inside the caller's own call. Each
 * tick advances the shown ad on unscaled time, runs the callbacks that are due, then creates or
 * destroys views to match the state. In that order an ad that ends in a frame reports it in the
 * same tick. One full-screen ad at most is held in `shown_`, with its log entry's index in
 * `shownRecord_`.
 */
#include "platform/ads/mobile_ads.h"

#include <algorithm>
#include <exception>

#include "engine/base/logged_call.h"
#include "engine/core/game_object.h"
#include "platform/ads/ad_overlay.h"

namespace adsdk {

namespace {
constexpr const char* kNoFill = "No fill.";
}  // namespace

MobileAds::MobileAds(engine::World& world) : world_(world) {
  // The system keeps `this`, so the object must stay in place for as long as the world runs it.
  world_.AddSystem(engine::FramePhase::BeforeStart, [this] { Tick(); });
}

MobileAds::~MobileAds() = default;

void MobileAds::Initialize(std::function<void()> onComplete) {
  // Banner only fills the field here; initializing concerns no format.
  const int record = Record("initialize", AdFormat::Banner, "");
  if (onComplete) initCallbacks_.push_back(std::move(onComplete));
  if (initialized_) {
    SetOutcome(record, "initialized");
    // Already running: the completion still comes from the frame loop.
    Deliver(0, [this] { RunInitCallbacks(); });
    return;
  }
  // A call during start-up only adds its callback and log entry; the delivery already queued
  // settles both.
  if (initializing_) return;
  initializing_ = true;
  Deliver(simulation_.initLatency, [this] {
    initialized_ = true;
    initializing_ = false;
    for (RequestRecord& entry : requestLog_) {
      if (entry.action == "initialize" && entry.outcome == "pending") entry.outcome = "initialized";
    }
    RunInitCallbacks();
  });
}

void MobileAds::RunInitCallbacks() {
  // Moved out first, so a callback that calls Initialize again adds to a fresh list and not to the
  // one being walked.
  std::vector<std::function<void()>> callbacks = std::move(initCallbacks_);
  initCallbacks_.clear();
  for (auto& callback : callbacks) callback();
}

float MobileAds::shownSecondsLeft() const {
  if (!shownAd()) return 0;
  // Held at 0, since the last frame can overshoot the end and a finished ad may stay up.
  return std::max(0.0f, DurationOf(shown_->format()) - static_cast<float>(shownSeconds_));
}

// The first registered view that qualifies wins. The pointer does not own the view, so use it at
// once and do not store it.
const BannerView* MobileAds::visibleBanner() const {
  for (const auto& weak : banners_) {
    if (auto view = weak.lock(); view && view->loaded() && !view->destroyed()) return view.get();
  }
  return nullptr;
}

bool MobileAds::WatchToEnd() {
  if (!shownAd()) return false;
  // Jumps to the end, then takes the usual Finish and Close, so a reward is queued just as if the
  // time had passed.
  shownSeconds_ = DurationOf(shown_->format());
  Finish();
  Close();
  return true;
}

bool MobileAds::CloseShownAd() {
  if (!shownAd()) return false;
  Close();
  return true;
}

bool MobileAds::ClickShownAd() {
  if (!shownAd()) return false;
  // Holds the ad itself, so the click still reaches it if it closes before delivery.
  Deliver(0, [ad = shown_] {
    if (ad->OnAdClicked) ad->OnAdClicked();
  });
  return true;
}

bool MobileAds::ClickBanner() {
  const BannerView* visible = visibleBanner();
  if (!visible) return false;
  // The click opens the advertiser's page over the game; the player comes back at once.
  for (const auto& weak : banners_) {
    auto view = weak.lock();
    // Finds the shared pointer behind the raw one, because the delivery must keep the view alive
    // until it runs.
    if (view.get() != visible) continue;
    Deliver(0, [view] {
      if (view->destroyed()) return;
      if (view->OnAdClicked) view->OnAdClicked();
      if (view->OnAdFullScreenContentOpened) view->OnAdFullScreenContentOpened();
      if (view->OnAdFullScreenContentClosed) view->OnAdFullScreenContentClosed();
    });
  }
  return true;
}

void MobileAds::Load(AdFormat format, const std::string& unitId, const LoadResult& fill,
                     const std::function<void(std::optional<AdError>)>& fail) {
  const int record = Record("load", format, unitId);
  // Decided at the request, so a seed replays the same fills whatever the latency.
  const bool empty = simulation_.nextLoadEmpty;
  simulation_.nextLoadEmpty = false;
  bool filled = false;
  // A forced empty load comes first, then the next scripted fill, then chance. The empty load
  // leaves the script untouched, and neither it nor a scripted fill draws a random number.
  if (std::deque<bool>& script = simulation_.scriptedFills[format]; !empty && !script.empty()) {
    filled = script.front();
    script.pop_front();
  } else {
    filled = !empty && Chance(simulation_.fillRate);
  }
  // Only fills use up a number, so the responses that arrive are numbered without gaps for failed
  // loads.
  const int response = filled ? nextResponseNumber_++ : 0;
  // The capture copies `fill` and `fail`, since the references may be dead by the time the
  // delivery runs.
  Deliver(simulation_.loadLatency, [this, record, empty, filled, response, fill, fail] {
    if (filled) {
      SetOutcome(record, "filled");
      fill(response);
    } else if (empty) {
      SetOutcome(record, "empty");
      fail(std::nullopt);
    } else {
      SetOutcome(record, "no fill");
      fail(AdError{kNoFill});
    }
  });
}

void MobileAds::Show(const std::shared_ptr<FullScreenAd>& ad, std::function<void(const Reward&)> onReward) {
  const int record = Record("show", ad->format(), ad->unitId());
  if (ad->destroyed_) return FailShow(ad, record, "The ad was destroyed.");
  if (ad->shown_) return FailShow(ad, record, "The ad has already been shown.");
  // Marked before the checks below, so an ad refused because another is up, or failed by the
  // simulation, is spent all the same.
  ad->shown_ = true;
  if (shown_) return FailShow(ad, record, "Another full-screen ad is already showing.");
  // Read only after the refusals above, so they do not use up the forced failure.
  const bool failNext = simulation_.failNextShow;
  simulation_.failNextShow = false;
  if (failNext || Chance(simulation_.showFailureRate)) {
    return FailShow(ad, record, "The ad could not be shown.");
  }
  shown_ = ad;
  onReward_ = std::move(onReward);
  shownRecord_ = record;
  opened_ = false;
  finished_ = false;
  shownSeconds_ = 0;
  Deliver(0, [this, ad] {
    // Skips an ad that is no longer the shown one, so `shownRecord_` below is sure to be this ad's
    // entry.
    if (shown_ != ad) return;
    opened_ = true;
    SetOutcome(shownRecord_, "opened");
    if (ad->OnAdFullScreenContentOpened) ad->OnAdFullScreenContentOpened();
    if (ad->OnAdImpressionRecorded) ad->OnAdImpressionRecorded();
    if (ad->OnAdPaid) ad->OnAdPaid(simulation_.paid);
  });
}

void MobileAds::FailShow(const std::shared_ptr<FullScreenAd>& ad, int record, std::string message) {
  // The log takes its copy first, because the delivery moves `message` away.
  SetOutcome(record, "failed: " + message);
  Deliver(0, [ad, error = AdError{std::move(message)}] {
    if (ad->OnAdFullScreenContentFailed) ad->OnAdFullScreenContentFailed(error);
  });
}

void MobileAds::Finish() {
  // AdvanceShownAd calls this on every tick while a finished ad waits to be closed; the guard
  // keeps the reward to one.
  if (finished_) return;
  finished_ = true;
  if (shown_->format() != AdFormat::Rewarded || !onReward_) return;
  // Queued before the close, so the reward always arrives first.
  Deliver(0, [onReward = onReward_, reward = simulation_.reward] { onReward(reward); });
}

void MobileAds::Close() {
  // The shown state is cleared before the closed callback is queued, so that callback can show the
  // next ad without being refused. The local pointer keeps this one alive until then.
  std::shared_ptr<FullScreenAd> ad = std::move(shown_);
  shown_.reset();
  onReward_ = nullptr;
  opened_ = false;
  // Must be read before the reset on the next line.
  const bool early = !finished_;
  finished_ = false;
  if (ad->format() == AdFormat::Rewarded) {
    SetOutcome(shownRecord_, early ? "closed early: no reward" : "watched: rewarded");
  } else {
    SetOutcome(shownRecord_, early ? "closed early" : "watched");
  }
  shownRecord_ = -1;
  Deliver(0, [ad] {
    if (ad->OnAdFullScreenContentClosed) ad->OnAdFullScreenContentClosed();
  });
}

void MobileAds::RegisterBanner(const std::shared_ptr<BannerView>& view) {
  // Dead entries are cleared out only when a view registers; lookups merely skip them.
  std::erase_if(banners_, [](const std::weak_ptr<BannerView>& weak) { return weak.expired(); });
  banners_.push_back(view);
}

void MobileAds::LoadBanner(const std::shared_ptr<BannerView>& view) {
  // Weak, so a load under way does not keep alive a view its owner has let go.
  std::weak_ptr<BannerView> weak = view;
  Load(
      AdFormat::Banner, view->unitId(),
      [this, weak](int response) {
        auto banner = weak.lock();
        if (!banner || banner->destroyed()) return;
        banner->loaded_ = true;
        banner->responseNumber_ = response;
        if (banner->OnBannerAdLoaded) banner->OnBannerAdLoaded();
        if (banner->OnAdImpressionRecorded) banner->OnAdImpressionRecorded();
        if (banner->OnAdPaid) banner->OnAdPaid(simulation_.paid);
      },
      [weak](std::optional<AdError> error) {
        auto banner = weak.lock();
        if (!banner || banner->destroyed()) return;
        // An empty load brings no error, but this callback takes one, so it gets an error with a
        // blank message.
        if (banner->OnBannerAdLoadFailed) banner->OnBannerAdLoadFailed(error.value_or(AdError{}));
      });
}

int MobileAds::Record(std::string action, AdFormat format, const std::string& unitId) {
  requestLog_.push_back({world_.clock().unscaledTime(), std::move(action), format, unitId, "pending"});
  // An index stays right as more entries are appended, so callers can keep it until the outcome is
  // known.
  return static_cast<int>(requestLog_.size()) - 1;
}

void MobileAds::SetOutcome(int record, std::string outcome) {
  // Ignores an index outside the log, such as the -1 that `shownRecord_` takes after a close.
  if (record >= 0 && record < static_cast<int>(requestLog_.size())) {
    requestLog_[static_cast<std::size_t>(record)].outcome = std::move(outcome);
  }
}

void MobileAds::Deliver(float delay, std::function<void()> callback) {
  // Unscaled time keeps callbacks coming while the game clock is paused. A negative delay counts
  // as 0, which is due at the next run of the queue: the same tick when AdvanceShownAd asks, a
  // later one when a callback does.
  deliveries_.push_back({world_.clock().unscaledTime() + std::max(0.0f, delay), std::move(callback)});
}

bool MobileAds::Chance(float probability) {
  // Certain outcomes draw no random number, so a rate of 0 or 1 leaves the random sequence where
  // it was.
  if (probability >= 1) return true;
  if (probability <= 0) return false;
  return random_.Value() < probability;
}

float MobileAds::DurationOf(AdFormat format) const {
  switch (format) {
    case AdFormat::Interstitial:
      return simulation_.interstitialSeconds;
    case AdFormat::Rewarded:
      return simulation_.rewardedSeconds;
    case AdFormat::AppOpen:
      return simulation_.appOpenSeconds;
    case AdFormat::Banner:
      return 0;
  }
  return 0;
}

void MobileAds::Tick() {
  AdvanceShownAd();
  RunDueDeliveries();
  ReconcileViews();
}

void MobileAds::AdvanceShownAd() {
  if (!shownAd()) return;
  shownSeconds_ += world_.clock().unscaledDeltaTime();
  const float duration = DurationOf(shown_->format());
  // An early close is decided before the end is reached, even on a long frame.
  if (simulation_.viewer == Viewer::CloseEarly && simulation_.closeEarlyAfter < duration &&
      shownSeconds_ >= simulation_.closeEarlyAfter) {
    // Returning before Finish withholds the reward: with a 5 s ad and an early close at 2 s, a
    // single 6 s frame still ends unrewarded.
    Close();
    return;
  }
  if (shownSeconds_ >= duration) Finish();
  // Viewer::Player leaves the finished ad up until it is closed by a call; for the other viewers
  // it closes in the tick it ends.
  if (finished_ && simulation_.viewer != Viewer::Player) Close();
}

void MobileAds::RunDueDeliveries() {
  // Only what was due when the frame began: a callback that asks for more waits a frame.
  const double now = world_.clock().unscaledTime();
  std::vector<std::function<void()>> due;
  std::vector<Delivery> later;
  // Keeps the queue's order, so callbacks due in the same tick run in the order they were queued,
  // not by due time.
  for (Delivery& delivery : deliveries_) {
    if (delivery.due <= now) {
      due.push_back(std::move(delivery.callback));
    } else {
      later.push_back(std::move(delivery));
    }
  }
  // Replaced before the callbacks run, so whatever they deliver is appended to the new queue and
  // not lost.
  deliveries_ = std::move(later);
  for (auto& callback : due) {
    engine::CallLoggingFailure(world_.log(), callback, [] { return "Ad callback failed"; });
  }
}

void MobileAds::ReconcileViews() {
  if (shownAd() && !overlay_) overlay_ = &AdOverlay::Create(world_, *this);
  if (!shownAd() && overlay_) {
    world_.Destroy(*overlay_);
    // Cleared so that the next ad gets a new overlay.
    overlay_ = nullptr;
  }
  // One strip serves whichever banner is visible, so a change from one view to another keeps it.
  if (visibleBanner() && !bannerStrip_) bannerStrip_ = &BannerStrip::Create(world_, *this);
  if (!visibleBanner() && bannerStrip_) {
    world_.Destroy(*bannerStrip_);
    bannerStrip_ = nullptr;
  }
}

}  // namespace adsdk
