#pragma once
// The remote game configuration as plain records, built from the fetched document.
// A text field is absent when its key is missing or null; int fields read 0 then,
// except `ad_timer`, which reads 30. The text forms are for the log only.

#include "platform/json/json_node.h"

#include <optional>
#include <string>
#include <vector>

namespace QUORIN::ZQ {

using OptionalText = std::optional<std::string>;

class Game {
 public:
  Game() = default;
  explicit Game(const platform::JsonNode& json);

  int id = 0;
  OptionalText name;
  OptionalText ads_between_levels;
  int flag_ad_volume = 0;
  int flag_admob = 0;
  int flag_loyalty_android = 0;
  int flag_loyalty_ios = 0;
  int ad_timer = 30;
  OptionalText android_link;
  OptionalText ios_link;
  OptionalText android_text;
  OptionalText ios_text;
  OptionalText social_media_image;
  OptionalText social_media_text;
  int twitter_points = 0;
  int facebook_points = 0;
  int share_points = 0;
  OptionalText tac_link;
  OptionalText google_play_link;
  OptionalText app_store_link;
  int play_timer = 0;
  int reward_timer = 0;
  int reward_highscore = 0;
  OptionalText device;

  std::string ToString() const;
};

class Score {
 public:
  explicit Score(const platform::JsonNode& json);

  OptionalText player;
  int score = 0;

  std::string ToString() const;
};

class TagRegular {
 public:
  explicit TagRegular(const platform::JsonNode& json);

  OptionalText tag;

  std::string ToString() const;
};

class TagReward {
 public:
  explicit TagReward(const platform::JsonNode& json);

  OptionalText tag;

  std::string ToString() const;
};

class GlobalGameData {
 public:
  // Every element of "game", "score", "tags_regular" and "tags_reward" (arrays or
  // objects), in document order; a missing key leaves its list empty.
  explicit GlobalGameData(const platform::JsonNode& root);

  std::vector<Game> game;
  std::vector<Score> score;
  std::vector<TagRegular> tags_regular;
  std::vector<TagReward> tags_reward;

  // Needs a game record: throws std::out_of_range when the game list is empty.
  std::string ToString() const;
};

}  // namespace QUORIN::ZQ
