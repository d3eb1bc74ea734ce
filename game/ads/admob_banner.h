#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "platform/ads/banner_view.h"

// The placement-level banner: one banner view at the bottom of the screen, loaded when
// the playground asks for it (through the placement manager). It only logs what
// happens to the view; nothing here reloads it.
class AdmobBanner : public engine::Component {
 public:
  bool isTest = true;
  std::string _idtest = "ca-app-pub-3940256099942544/6300978111";
  std::string _adUnitIdAndroid;
  std::string _adUnitIdIos = "ca-app-pub-3940256099942544/2934735716";
  std::shared_ptr<adsdk::BannerView> _bannerView;
  std::string Ad_Unit;

  void LoadAd();
  void CreateBannerView();
  void ListenToAdEvents();
  void DestroyAd();

  void Awake() override;
};
