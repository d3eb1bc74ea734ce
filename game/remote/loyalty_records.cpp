/*
 * Fills each loyalty record from one JSON object in the constructor's initialiser list, a field
 * from the key of the same name, so a record is complete once constructed and no field is checked
 * against another.
 */
#include "game/remote/loyalty_records.h"

namespace QUORIN::ZQ {

LoyaltyBalance::LoyaltyBalance(const platform::JsonNode& json)
    : id(json["id"].AsInt()),
      email(json["email"].AsText()),
      coins(json["coins"].AsInt()),
      created_at(json["created_at"].AsText()),
      updated_at(json["updated_at"].AsText()) {}

LoyaltyInfoDetails::LoyaltyInfoDetails(const platform::JsonNode& json)
    : id(json["id"].AsInt()),
      video_game_id(json["video_game_id"].AsInt()),
      email(json["email"].AsText()),
      twitter_share(json["twitter_share"].AsInt()),
      review_app(json["review_app"].AsInt()),
      facebook_share(json["facebook_share"].AsInt()),
      created_at(json["created_at"].AsText()),
      updated_at(json["updated_at"].AsText()) {}

}  // namespace QUORIN::ZQ
