#pragma once
#include <functional>
#include <memory>

#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/observer.h"
#include "game/playground/monster_records.h"

// The battle controller on "BattleField", the root of the battle set. On Battle it picks
// the player's strongest monster and the opponent of the current battle number and
// places both models; during the fight it stores damage on every Attack, deals it at
// the animations' hit moments, drains the power gauge, decides the fight and plays the
// finishing blow. Announces Combat after every hit, WinBattle and LoseBattle.
//
// Children: 0 the ally side, 1 the opponent side, 2 the arena; each side holds its
// marker (child 0) and, once placed, its model (child 1).
class BattleField : public Subject, public IObserver {
 public:
  static inline engine::Ref<BattleField> instance;  // set in Start; read by the results

  int adsPressed = 0;                      // win rewards collected since the last lost battle
  engine::Ref<engine::GameObject> canvas;  // the battle screen; no frame work while it is hidden
  engine::Ref<Subject> battleButton;
  engine::Ref<Subject> attackButton;
  engine::Ref<Subject> winScreen;
  engine::Ref<engine::GameObject> taptap;  // the tap button
  engine::Ref<engine::AudioSource> fightSound;
  std::shared_ptr<const engine::AudioClip> dam;  // punch
  std::shared_ptr<const engine::AudioClip> da;   // kick
  std::shared_ptr<const engine::AnimatorController> animDanhNhau;
  float enemyHp = 0;
  float allyHp = 0;
  float maxEnemy = 0;
  float maxAlly = 0;
  Ally ally;
  Enemy enemy;
  std::shared_ptr<const engine::AudioClip> winClip;
  std::shared_ptr<const engine::AudioClip> loseClip;
  engine::Ref<engine::Camera> battleCam;
  int winStreak = 0;                 // battles won since the last lost one; not saved
  engine::Ref<engine::Image> Power;  // the power gauge: its fill is the tap power
  engine::ObjectTemplate charge;     // aura on the winner
  engine::Ref<engine::Image> enemyImage;
  engine::Ref<engine::Image> playerImage;
  engine::Ref<engine::Text> playerAtk;
  engine::Ref<engine::Text> playerSpeed;
  engine::Ref<engine::Text> enemyAtk;
  engine::Ref<engine::Text> enemySpeed;
  // Scene dressing of a freshly placed model (its pose driver); may be empty.
  std::function<void(engine::GameObject& model, bool isAlly)> onModelPlaced;

  void OnNotify(GameAction action) override;
  // Places both fighters' models on their sides, on the battle camera's layer.
  void MakeModel(const Ally& ally, const Enemy& enemy);
  // The tap button: adds to the power gauge while the player's monster stands.
  void TapTap();
  // Hits and finishing blows, called by the movement components.
  void AllyKick();
  void AllyPunch();
  void EnemyAttack();
  void PlayerFinish();
  void EnemyFinish();

  // The models of the current battle (child 1 of each side), or null before the first.
  engine::GameObject* AllyModel() const;
  engine::GameObject* EnemyModel() const;
  enum class Outcome { Undecided, Won, Lost };
  // How the current fight was decided; Undecided from its setup until then.
  Outcome outcome() const { return outcome_; }
  float bonusMultiplier() const { return bonus; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SetUpBattle();
  void GetMonsters();
  void SetGameLayerRecursive(engine::GameObject& object, int layer);
  void CheckSpeed();
  void RefreshStatPanel();
  void ShowSides(bool shown);
  void ShowFireEffects(float gauge);
  void SpawnCharge(engine::GameObject* model);
  void SpawnHit(const engine::ObjectTemplate& effect, engine::GameObject* target, engine::GameObject* dealer,
                float lift, float spread, bool atHitPoint);
  void PlayFightSound(const std::shared_ptr<const engine::AudioClip>& clip);
  void UpdateAnimation(int state);
  engine::Routine CongDonDame();
  engine::Routine WinCor();
  engine::Routine LoseCor();
  engine::Routine ResetTimeScaleCor();
  engine::Routine ZoomIn();
  engine::Routine Zoomout();

  engine::Ref<engine::AudioSource> audioSource;
  bool finish = false;
  float enemyStrength = 0;
  float playerStrength = 0;
  float bonus = 1;
  Outcome outcome_ = Outcome::Undecided;
  Subscription subscription_;
};
