/*
 * Reads one JSON object into two record types to pin how loose values convert, such as the quoted
 * "4" becoming the int 4.
 */
#include "game/remote/loyalty_records.h"

#include <gtest/gtest.h>

namespace {

TEST(LoyaltyRecordsTest, FieldsReadWithTheConfigurationRules) {
  const auto json = platform::JsonNode::Parse(
      R"({"id":"4","email":"a@b.c","coins":12.7,"created_at":null,"video_game_id":53,"twitter_share":1})");
  const QUORIN::ZQ::LoyaltyBalance balance(json);
  EXPECT_EQ(balance.id, 4);
  EXPECT_EQ(balance.email, "a@b.c");
  // The fraction is dropped, not rounded to 13.
  EXPECT_EQ(balance.coins, 12);
  EXPECT_FALSE(balance.created_at);
  EXPECT_FALSE(balance.updated_at);
  const QUORIN::ZQ::LoyaltyInfoDetails details(json);
  EXPECT_EQ(details.video_game_id, 53);
  EXPECT_EQ(details.twitter_share, 1);
  // Absent keys leave int fields at 0.
  EXPECT_EQ(details.review_app, 0);
  EXPECT_EQ(details.facebook_share, 0);
}

}  // namespace
