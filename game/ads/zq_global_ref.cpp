/*
 * Gives static access to ad start-up, the stored first-merge flag and the first game record. Flag
 * and record are looked up anew on each call, so a changed configuration shows at once.
 */
#include "game/ads/zq_global_ref.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "game/ads/zq_ad_play.h"
#include "game/core/playground_names.h"
#include "game/remote/api_manager.h"

namespace QUORIN::ZQ {

namespace {
constexpr std::string_view kFirstMergeKey = "firstmergecomplete";
}  // namespace

void ZQ_GlobalRef::Init(engine::World& world) {
  ZQ_AdPlay* facade = ZQ_AdPlay::instance.get();
  if (!facade) {
    world.log().Write("ZQ_GlobalRef.Init: no ad facade (ZQ_AdPlay) is alive; ads stay off");
    return;
  }
  facade->LoadAdmobManager();
}

bool ZQ_GlobalRef::FirstMergeComplete(engine::World& world) { return world.settings().GetInt(kFirstMergeKey, 0) == 1; }

void ZQ_GlobalRef::OnMergeComplete(engine::World& world) {
  // Tested before the flag is written below; the other way round the guide message would stay up.
  if (!FirstMergeComplete(world)) {
    engine::GameObject* guide = world.Find(playground_names::kFirstMergeGuideMessage);
    if (guide) guide->SetActive(false);
  }
  world.settings().SetInt(kFirstMergeKey, 1);
}

const Game* ZQ_GlobalRef::GDD_GAME() {
  const auto& data = API_Manager::GameData;
  return data && !data->game.empty() ? &data->game.front() : nullptr;
}

int ZQ_GlobalRef::AD_TIMER() {
  const Game* game = GDD_GAME();
  // A default-constructed Game supplies the fallback, which keeps that number in one place.
  return game ? game->ad_timer : Game().ad_timer;
}

}  // namespace QUORIN::ZQ
