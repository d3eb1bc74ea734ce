#include "content/start_scene.h"

#include "content/audio_clips.h"
#include "content/popup_builder.h"
#include "content/remote_interface.h"
#include "content/scenes.h"
#include "engine/core/world.h"
#include "game/ads/admob_manager.h"
#include "game/ads/native_ads_admob.h"
#include "game/ads/zq_ad_bridge.h"
#include "game/ads/zq_ad_play.h"
#include "game/frontend/open_scene_on_start.h"

namespace content {

namespace {

constexpr engine::Color kOkButton{0.27f, 0.42f, 0.85f, 1};
constexpr engine::Color kMessage{1, 1, 1, 1};

// The ad bridge and the ad facade, with the bridge's "no video" message below them so
// that it lives as long as they do.
void BuildAdSystem(engine::World& world) {
  engine::GameObject& holder = world.CreateObject("AdSystem");
  auto& bridge = holder.AddComponent<QUORIN::ZQ::ZQAdBridge>();
  holder.AddComponent<QUORIN::ZQ::ZQ_AdPlay>();

  const Popup message = AddPopup(world, "NoVideoMessage", 60, {860, 520});
  message.canvas.SetParent(&holder);
  AddText(world, message.panel, "NoVideoText", {{0.5f, 0.5f}, {0, 100}, {800, 200}},
          "No video is available right now.\nPlease try again later.", 52, kMessage);
  engine::GameObject& canvas = message.canvas;
  AddPopupButton(world, message, message.panel, "NoVideoOk", {{0.5f, 0.5f}, {0, -140}, {500, kPopupButtonHeight}},
                 "OK", kOkButton, [&canvas] { canvas.SetActive(false); });
  bridge.displaymessage = &canvas;
  canvas.SetActive(false);
}

// The placement-level ad units. They use test units: the maker's production units
// are not ours to call.
void BuildPlacementAds(engine::World& world) {
  engine::GameObject& holder = world.CreateObject("AdmobManager");
  auto& placement = holder.AddComponent<AdmobManager>();
  placement.banner = &holder.AddComponent<AdmobBanner>();
  placement.inter = &holder.AddComponent<AdmobInter>();
  placement.reward = &holder.AddComponent<AdmobReward>();
  placement.openApp = &holder.AddComponent<AdmobOpenApp>();
  holder.AddComponent<NativeAdsAdmob>();
}

}  // namespace

void BuildStartScene(engine::World& world) {
  RegisterAudioClips(world);
  BuildRemoteServices(world);
  BuildAdSystem(world);
  BuildPlacementAds(world);
  world.CreateObject("Start").AddComponent<OpenSceneOnStart>(kPlaygroundScene);
}

}  // namespace content
