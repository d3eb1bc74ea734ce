/*
 * Holds the object references and unit ids of a native ad and makes itself reachable through a
 * static reference when it wakes.
 */
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The placement-level native ad holder; its native-ad display has no behaviour.
class NativeAdsAdmob : public engine::Component {
 public:
  // Set without checking for an earlier holder, so the last one to wake is the one found.
  static inline engine::Ref<NativeAdsAdmob> ins;

  engine::Ref<engine::GameObject> img;
  engine::Ref<engine::GameObject> title;
  engine::Ref<engine::GameObject> icon;
  bool isTest = true;
  std::string idTest = "ca-app-pub-3940256099942544/2247696110";
  std::string id_android;
  std::string id_ios;
  std::string id;
  bool nativeAdLoaded = false;

  void Awake() override { ins = this; }
};
