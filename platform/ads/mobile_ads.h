#pragma once
// MobileAds: the simulated ads SDK of a world. It stands in for a mobile ad network:
// it initialises with a completion callback, fills load requests, shows one
// full-screen ad at a time and keeps the banner on screen, and delivers every callback
// from the game's frame loop (never from inside the call that caused it), after a
// load latency counted on real time.
//
// The simulation's knobs (fill rate, latency, show failures, how the viewer treats a
// shown ad) make every path of the callers reachable, and the request log records
// every initialisation, load and show with its outcome so tests can see what was asked.
//
// A shown ad runs a countdown on real time: the game clock may stand still under it.
// A rewarded video grants its reward when the countdown ends; closing it earlier
// forgoes the reward. The viewer may be the player (the overlay's close control, or
// the driver), or a scripted viewer that watches every ad to the end or closes it early.
//
// Turned on per world by asking for it: world.Service<adsdk::MobileAds>().

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "platform/ads/ad_types.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/full_screen_ad.h"

namespace adsdk {

// Who decides when a shown ad closes.
enum class Viewer {
  Player,      // waits for CloseShownAd (the close control) or WatchToEnd
  WatchToEnd,  // closes each ad as soon as its countdown has ended
  CloseEarly,  // closes each ad `closeEarlyAfter` seconds in, before its end
};

struct Simulation {
  float fillRate = 1;          // chance that a load gets an ad
  float loadLatency = 0.5f;    // real seconds from a load to its result
  float initLatency = 0.2f;    // real seconds from Initialize to its completion
  float showFailureRate = 0;   // chance that a show fails
  bool failNextShow = false;   // the next show fails (then this clears)
  bool nextLoadEmpty = false;  // the next load returns neither ad nor error (then clears)
  // Fill or no fill for the next loads of a kind, in order, before the fill rate applies.
  std::map<AdFormat, std::deque<bool>> scriptedFills;
  Viewer viewer = Viewer::Player;
  float closeEarlyAfter = 1;  // seconds into an ad, for Viewer::CloseEarly
  float interstitialSeconds = 5;
  float rewardedSeconds = 15;
  float appOpenSeconds = 4;
  Reward reward{"coins", 10};
  AdValue paid{"USD", 1500};
};

// One initialisation, load or show, and what came of it.
struct RequestRecord {
  double time = 0;     // real seconds since the world started
  std::string action;  // "initialize", "load" or "show"
  AdFormat format = AdFormat::Banner;
  std::string unitId;
  std::string outcome;  // "pending" until known
};

class MobileAds : public engine::WorldService {
 public:
  explicit MobileAds(engine::World& world);
  ~MobileAds() override;

  // --- the SDK's own interface ---
  void SetiOSAppPauseOnBackground(bool pause) { iosPauseOnBackground_ = pause; }
  // Every callback is raised from the frame loop whatever this says; it is recorded so
  // callers can be checked for asking.
  void SetRaiseAdEventsOnGameThread(bool raise) { raiseOnGameThread_ = raise; }
  void Initialize(std::function<void()> onComplete);
  bool initialized() const { return initialized_; }
  bool iosPauseOnBackground() const { return iosPauseOnBackground_; }
  bool raiseAdEventsOnGameThread() const { return raiseOnGameThread_; }

  // --- the simulation ---
  Simulation& simulation() { return simulation_; }
  void Seed(std::uint32_t seed) { random_.Seed(seed); }
  const std::vector<RequestRecord>& requestLog() const { return requestLog_; }

  // What the screen shows: the full-screen ad that opened and has not closed yet.
  const FullScreenAd* shownAd() const { return opened_ ? shown_.get() : nullptr; }
  float shownSecondsLeft() const;
  bool shownAdFinished() const { return finished_; }
  // The loaded, live banner the screen shows, if any.
  const BannerView* visibleBanner() const;

  // --- the viewer's controls; false when there is nothing to act on ---
  // Plays the shown ad to its end (a rewarded video grants its reward) and closes it.
  bool WatchToEnd();
  // Closes the shown ad now: before its end a rewarded video grants nothing.
  bool CloseShownAd();
  bool ClickShownAd();
  bool ClickBanner();

 private:
  friend class FullScreenAd;
  friend class BannerView;

  struct Delivery {
    double due;
    std::function<void()> callback;
  };

  // Decides a load's outcome now and delivers it after the latency: `fill` makes the
  // ad and hands it over, `fail` hands over an error, `empty` neither.
  using LoadResult = std::function<void(int responseNumber)>;
  void Load(AdFormat format, const std::string& unitId, const LoadResult& fill,
            const std::function<void(std::optional<AdError>)>& fail);
  void Show(const std::shared_ptr<FullScreenAd>& ad, std::function<void(const Reward&)> onReward);
  void LoadBanner(const std::shared_ptr<BannerView>& view);
  void RegisterBanner(const std::shared_ptr<BannerView>& view);

  void RunInitCallbacks();
  int Record(std::string action, AdFormat format, const std::string& unitId);
  void SetOutcome(int record, std::string outcome);
  void Deliver(float delay, std::function<void()> callback);
  bool Chance(float probability);
  float DurationOf(AdFormat format) const;
  void FailShow(const std::shared_ptr<FullScreenAd>& ad, int record, std::string message);
  void Finish();
  void Close();

  void Tick();
  void AdvanceShownAd();
  void RunDueDeliveries();
  void ReconcileViews();

  engine::World& world_;
  Simulation simulation_;
  engine::Random random_;
  std::vector<RequestRecord> requestLog_;
  std::vector<Delivery> deliveries_;
  std::vector<std::weak_ptr<BannerView>> banners_;
  bool initialized_ = false;
  bool initializing_ = false;
  std::vector<std::function<void()>> initCallbacks_;
  bool iosPauseOnBackground_ = false;
  bool raiseOnGameThread_ = false;
  int nextResponseNumber_ = 1;

  // The full-screen ad being shown: accepted by Show, on screen from its opened callback.
  std::shared_ptr<FullScreenAd> shown_;
  std::function<void(const Reward&)> onReward_;
  int shownRecord_ = -1;
  bool opened_ = false;
  bool finished_ = false;
  double shownSeconds_ = 0;

  engine::Ref<engine::GameObject> overlay_;
  engine::Ref<engine::GameObject> bannerStrip_;
};

}  // namespace adsdk
