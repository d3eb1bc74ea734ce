/*
 * Turns the configuration's JSON into typed records and those records into one line for the log.
 * The GlobalGameData constructor takes four lists from the root and builds a record from each
 * element, and every record picks its fields by key. ToString goes the same way down, from the
 * whole to the single records, and changes nothing.
 */
#include "game/remote/global_game_data.h"

#include <stdexcept>

namespace QUORIN::ZQ {

namespace {

// Absent text prints as nothing, so the log line does not tell it from an empty string.
std::string Plain(const OptionalText& text) { return text.value_or(""); }

template <class Record>
std::vector<Record> RecordsOf(const platform::JsonNode& list) {
  std::vector<Record> records;
  // Record needs a constructor that takes a JsonNode; it runs in place here. The list's order is
  // kept, and a list without children gives an empty vector.
  for (const platform::JsonNode& element : list.Children()) records.emplace_back(element);
  return records;
}

template <class Record>
std::string ListText(const std::vector<Record>& records) {
  // The separator stands before the first record and after each one: tags a and b give " | tag: a
  // | tag: b | ", an empty list just " | ".
  std::string text = " | ";
  for (const Record& record : records) text += record.ToString() + " | ";
  return text;
}

}  // namespace

// Each field reads its own key and none uses another field, so the order of initialisation does
// not matter. ad_timer is the one number with a fallback stated here, 30; the others rely on the
// default of AsInt.
Game::Game(const platform::JsonNode& json)
    : id(json["id"].AsInt()),
      name(json["name"].AsText()),
      ads_between_levels(json["ads_between_levels"].AsText()),
      flag_ad_volume(json["flag_ad_volume"].AsInt()),
      flag_admob(json["flag_admob"].AsInt()),
      flag_loyalty_android(json["flag_loyalty_android"].AsInt()),
      flag_loyalty_ios(json["flag_loyalty_ios"].AsInt()),
      ad_timer(json["ad_timer"].AsInt(30)),
      android_link(json["android_link"].AsText()),
      ios_link(json["ios_link"].AsText()),
      android_text(json["android_text"].AsText()),
      ios_text(json["ios_text"].AsText()),
      social_media_image(json["social_media_image"].AsText()),
      social_media_text(json["social_media_text"].AsText()),
      twitter_points(json["twitter_points"].AsInt()),
      facebook_points(json["facebook_points"].AsInt()),
      share_points(json["share_points"].AsInt()),
      tac_link(json["tac_link"].AsText()),
      google_play_link(json["google_play_link"].AsText()),
      app_store_link(json["app_store_link"].AsText()),
      play_timer(json["play_timer"].AsInt()),
      reward_timer(json["reward_timer"].AsInt()),
      reward_highscore(json["reward_highscore"].AsInt()),
      device(json["device"].AsText()) {}

std::string Game::ToString() const {
  // Some labels differ from the JSON keys, such as flag_advolume for flag_ad_volume, so search the
  // log by the labels. ads_between_levels, play_timer, reward_timer and reward_highscore are read
  // but not printed.
  return "id: " + std::to_string(id) + ", name: " + Plain(name) + ", flag_advolume: " + std::to_string(flag_ad_volume) +
         ", flag_admob: " + std::to_string(flag_admob) +
         ", flag_loyalty_android: " + std::to_string(flag_loyalty_android) +
         ", flag_loyalty_ios: " + std::to_string(flag_loyalty_ios) + ", ad_timer: " + std::to_string(ad_timer) +
         ", androidlink: " + Plain(android_link) + ", ioslink: " + Plain(ios_link) +
         ", androidtext: " + Plain(android_text) + ", iostext: " + Plain(ios_text) +
         ", socialmediaimage: " + Plain(social_media_image) + ", socialmediatext: " + Plain(social_media_text) +
         ", twitterpoints: " + std::to_string(twitter_points) + ", fbpoints: " + std::to_string(facebook_points) +
         ", sharepoints: " + std::to_string(share_points) + ", tnclink: " + Plain(tac_link) +
         ", google_play_link: " + Plain(google_play_link) + ", app_store_link: " + Plain(app_store_link) +
         ", device: " + Plain(device);
}

Score::Score(const platform::JsonNode& json) : player(json["player"].AsText()), score(json["score"].AsInt()) {}

std::string Score::ToString() const { return "player: " + Plain(player) + ", score: " + std::to_string(score); }

TagRegular::TagRegular(const platform::JsonNode& json) : tag(json["tag"].AsText()) {}

std::string TagRegular::ToString() const { return "tag: " + Plain(tag); }

// Same shape as TagRegular but a separate type, which keeps the two tag lists apart at compile
// time.
TagReward::TagReward(const platform::JsonNode& json) : tag(json["tag"].AsText()) {}

std::string TagReward::ToString() const { return "tag: " + Plain(tag); }

GlobalGameData::GlobalGameData(const platform::JsonNode& root)
    : game(RecordsOf<Game>(root["game"])),
      score(RecordsOf<Score>(root["score"])),
      tags_regular(RecordsOf<TagRegular>(root["tags_regular"])),
      tags_reward(RecordsOf<TagReward>(root["tags_reward"])) {}

std::string GlobalGameData::ToString() const {
  // front() on an empty vector is undefined, so this check must come first. The throw reaches the
  // catch in OnGlobalGameData, while empty score or tag lists print normally.
  if (game.empty()) throw std::out_of_range("the configuration has no game record");
  // Just the first game record is printed; further ones stay in `game`.
  return "Game: " + game.front().ToString() + " || Score: " + ListText(score) +
         " || TagsRegular: " + ListText(tags_regular) + " || TagsReward: " + ListText(tags_reward);
}

}  // namespace QUORIN::ZQ
