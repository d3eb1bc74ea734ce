#pragma once
// A tiny playground scene for the core's tests: the "GameManager" with the central
// record and recording stand-ins for the spawner and the collection, an ad bridge that
// records interstitial requests, boost timers, the playground HUD and the "Trashbin".

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/text_mesh.h"
#include "game/core/ad_requests.h"
#include "game/core/boost_timers.h"
#include "game/core/collection_store.h"
#include "game/core/field_store.h"
#include "game/core/game_values.h"
#include "game/core/income_popup.h"
#include "game/core/income_source.h"
#include "game/core/playground_names.h"

namespace core_test {

constexpr float kStep = 1.0f / 60.0f;

class RecordingField : public engine::Component, public FieldStore {
 public:
  void LoadMap(const std::vector<int>& monstersOnField) override { loadedMaps.push_back(monstersOnField); }
  void FirstPlay() override { ++firstPlays; }
  int GetMonsterLevel(int platformIndex) const override {
    const auto found = levels.find(platformIndex);
    return found == levels.end() ? -1 : found->second;
  }

  std::map<int, int> levels;  // by platform index; an index not here has no platform
  std::vector<std::vector<int>> loadedMaps;
  int firstPlays = 0;
};

class RecordingCollection : public engine::Component, public CollectionStore {
 public:
  void LoadCollection(int highestLevel) override { loads.push_back(highestLevel); }
  int TopMonsterLevel() const override { return topLevel; }
  std::vector<int> loads;
  int topLevel = 30;
};

class StandInBoosts : public engine::Component, public BoostTimers {};

class RecordingInterstitials : public engine::Component, public InterstitialRequester {
 public:
  void LoadAdNormal(float delay) override { requests.push_back(delay); }
  std::vector<float> requests;
};

class CountingBanner : public engine::Component, public BannerLoader {
 public:
  void LoadAd() override { ++loads; }
  int loads = 0;
};

class FixedIncome : public engine::Component, public IncomeSource {};

inline engine::ObjectTemplate IncomePopUpTemplate() {
  return {[](engine::World& world) -> engine::GameObject& {
    engine::GameObject& popup = world.CreateObject("IncomePopUp");
    popup.AddComponent<engine::TextMesh>().color = {1, 0.8f, 0.1f, 0.9f};
    popup.AddComponent<IncomePopUp>();
    return popup;
  }};
}

// Fixed frames of 1/60 s for about `seconds` of unscaled time.
inline void RunFor(engine::World& world, float seconds) {
  const int frames = static_cast<int>(std::lround(seconds / kStep));
  for (int i = 0; i < frames; ++i) world.Step(kStep);
}

inline bool Logged(engine::World& world, const std::string& line) {
  const auto& lines = world.log().Lines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

struct Playground {
  Playground() { world.log().SetEcho(false); }

  // Builds the scene as the scene builder does: every field is set before anything
  // wakes. `configure` may change the central record's scene values.
  void Build(const std::function<void(GameValues&)>& configure = {}) {
    world.BeginBuild();
    trashbin = &world.CreateObject(playground_names::kTrashbin);
    hud = &world.CreateObject("PlaygroundUI");
    engine::GameObject& manager = world.CreateObject(playground_names::kGameManager);
    values = &manager.AddComponent<GameValues>();
    field = &manager.AddComponent<RecordingField>();
    collection = &manager.AddComponent<RecordingCollection>();
    ads = &world.CreateObject("AdBridge").AddComponent<RecordingInterstitials>();
    boosts = &world.CreateObject("AutoMerge").AddComponent<StandInBoosts>();
    values->speedLevel = 1;
    values->monsterLevel = 1;
    values->incomeLevel = 1;
    values->playgroundUI = hud;
    values->pfIncomePopUp = IncomePopUpTemplate();
    if (configure) configure(*values);
    world.EndBuild();
  }

  engine::GameObject& AddMonster(double income, engine::Vector3 position) {
    engine::GameObject& monster = world.CreateObject("Monster");
    monster.SetTag(playground_names::kMonsterTag);
    monster.transform().SetPosition(position);
    monster.AddComponent<FixedIncome>().income = income;
    return monster;
  }

  engine::World world;
  GameValues* values = nullptr;
  RecordingField* field = nullptr;
  RecordingCollection* collection = nullptr;
  RecordingInterstitials* ads = nullptr;
  StandInBoosts* boosts = nullptr;
  engine::GameObject* hud = nullptr;
  engine::GameObject* trashbin = nullptr;
};

}  // namespace core_test
