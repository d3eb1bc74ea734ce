#pragma once
// Records of the maker's loyalty service, read with the configuration's value rules
// (an int is 0 when its key is missing or null, a text is absent). The game fetches
// none of them; they are kept so a loyalty screen can be added without new parsing.

#include "game/remote/global_game_data.h"
#include "platform/json/json_node.h"

namespace QUORIN::ZQ {

class LoyaltyBalance {
 public:
  explicit LoyaltyBalance(const platform::JsonNode& json);

  int id = 0;
  OptionalText email;
  int coins = 0;
  OptionalText created_at;
  OptionalText updated_at;
};

class LoyaltyInfoDetails {
 public:
  explicit LoyaltyInfoDetails(const platform::JsonNode& json);

  int id = 0;
  int video_game_id = 0;
  OptionalText email;
  int twitter_share = 0;
  int review_app = 0;
  int facebook_share = 0;
  OptionalText created_at;
  OptionalText updated_at;
};

struct Game1Info {
  int level = 0;
  int monsters = 0;
  int battles = 0;
};

}  // namespace QUORIN::ZQ
