/*
 * Builds the opening scene step by step: audio clips, remote services, ads, the title, the loading
 * screen in its over-the-title look, and last the object that carries LoadPlayGround. The two ad
 * builders each gather their components on one holder object, so the parts of each group live and
 * go together.
 */
#include "content/start_scene.h"

#include "content/audio_clips.h"
#include "content/front_end_names.h"
#include "content/loading_screen_ui.h"
#include "content/remote_interface.h"
#include "content/scenes.h"
#include "content/title_screen.h"
#include "content/widget_kit.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/ads/admob_manager.h"
#include "game/ads/native_ads_admob.h"
#include "game/ads/zq_ad_bridge.h"
#include "game/ads/zq_ad_play.h"
#include "game/frontend/loading_screen.h"

namespace content {

namespace {

// The ad bridge and the ad facade, with the bridge's "no video" message below them so
// that it lives as long as they do.
void BuildAdSystem(engine::World& world) {
  engine::GameObject& holder = world.CreateObject("AdSystem");
  auto& bridge = holder.AddComponent<QUORIN::ZQ::ZQAdBridge>();
  holder.AddComponent<QUORIN::ZQ::ZQ_AdPlay>();

  const Popup message = AddPopup(world, "NoVideoMessage", layer::kNoVideoMessage, {860, 520});
  message.canvas.SetParent(&holder);
  AddText(world, message.panel, "NoVideoText", {{0.5f, 0.5f}, {0, 100}, {800, 200}},
          "No video is available right now.\nPlease try again later.", font::kBody, kText);
  // The OK callback captures this reference to the canvas object and not the local `message`,
  // which is gone once the function returns.
  engine::GameObject& canvas = message.canvas;
  AddPopupButton(world, message, message.panel,
                 {.name = "NoVideoOk",
                  .placement = {{0.5f, 0.5f}, {0, -140}, {500, spacing::kPopupButtonHeight}},
                  .label = "OK",
                  .look = Look(kNavigateButton),
                  .onClick = [&canvas] { canvas.SetActive(false); },
                  .wayBack = true});
  bridge.displaymessage = &canvas;
  // The message is switched off, not destroyed, both here and by OK, so the pointer the bridge
  // holds stays good for showing it again.
  canvas.SetActive(false);
}

// The placement-level ad units. They use test units: the maker's production units
// are not ours to call.
void BuildPlacementAds(engine::World& world) {
  engine::GameObject& holder = world.CreateObject("AdmobManager");
  auto& placement = holder.AddComponent<AdmobManager>();
  // The four units are components of the manager's own object, so these pointers stay good as long
  // as that object keeps them.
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
  BuildTitleScreen(world);
  BuildLoadingScreen(world, LoadingLook::OverTitle);
  world.CreateObject("LoadPlayGround").AddComponent<LoadPlayGround>();
}

}  // namespace content
