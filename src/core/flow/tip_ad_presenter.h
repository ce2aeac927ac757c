// Draws the built-in adverts: a slim banner and a full-screen card, each with a tip from config/tips.json.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ad_presenter.h"

namespace nine {

struct PlayTip {
  void Describe(Fields& fields);

  std::string title;
  std::string text;   // A few lines, for the card.
  std::string brief;  // One line, for the banner.
  Sprite picture;
};

class TipAdPresenter final : public AdPresenter {
 public:
  void Describe(Fields& fields) override;

  void ShowBanner(const BannerStyle& style) override;
  void HideBanner() override { banner->node->SetActive(false); }

  void ShowCard(const AdCard& card) override;
  void UpdateCard(const AdCard& card) override;
  void HideCard() override { cardRoot->SetActive(false); }

 private:
  void OnCreate() override;
  void TurnBannerTip();
  const PlayTip& Tip(int number) const { return tips.at(size_t(number) % tips.size()); }

  Ref<Box> banner;
  Ref<Node> bannerStrip;  // Behind an adaptive banner.
  Ref<Node> bannerPlate;
  Ref<Label> bannerText;

  Ref<Node> cardRoot;
  Ref<Label> headingText;
  Ref<Label> titleText;
  Ref<Label> tipText;
  Ref<Image> tipPicture;
  Ref<Label> statusText;
  Ref<Node> countdown;
  Ref<Image> countdownDial;
  Ref<Label> countdownText;
  Ref<Node> earnedMark;
  Ref<Button> adCloseBtn;

  std::vector<PlayTip> tips;
  int bannerTips = 0;  // Shown so far.
};

}  // namespace nine
