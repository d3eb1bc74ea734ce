#pragma once

#include <string>

#include "engine/core/object_template.h"
#include "engine/ui/sprite.h"

// One authored monster record, the common part of both ladders.
struct Character {
  std::string name;
  int hp = 0;
  int atk = 0;
  engine::ObjectTemplate model;  // built under field monsters, in the showroom and in battle
  int level = 0;                 // counted from 1
};

// The player's monster of one level.
struct Ally : Character {
  double income = 0;  // per gold tick, before the income upgrade's factor
  engine::Sprite image;
  double mergeReward = 0;  // authored with the record; the game pays merges by formula
};

// The opponent of one battle.
struct Enemy : Character {
  float reward = 0;  // gold for beating it
  engine::Sprite iamge;
};
