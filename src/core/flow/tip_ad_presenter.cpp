/*
 * Fills in the banner and the card from a list of tips loaded at creation. The banner turns to its
 * next tip on a timer, whether or not it is showing, while a card is given its tip by number in
 * ShowCard and then refreshed through UpdateCard as its wait runs down. Both pick tips through
 * Tip, which wraps the number round the list.
 */
#include "core/flow/tip_ad_presenter.h"

#include <cmath>

#include "engine/data/assets.h"

namespace nine {
namespace {

constexpr float kBannerTipSeconds = 12;

// Of the screen's width and height, from its lower left.
Vec2 CornerOf(BannerPosition position) {
  switch (position) {
    case BannerPosition::Top: return {0.5f, 1};
    case BannerPosition::TopLeft: return {0, 1};
    case BannerPosition::TopRight: return {1, 1};
    case BannerPosition::BottomLeft: return {0, 0};
    case BannerPosition::BottomRight: return {1, 0};
    // The middle of the lower edge, for any position not named above.
    default: return {0.5f, 0};
  }
}

const char* HeadingOf(AdKind kind) {
  if (kind == AdKind::Rewarded) return "WATCH & WIN";
  return kind == AdKind::AppOpen ? "WELCOME BACK!" : "SHORT BREAK";
}

const char* StatusOf(const AdCard& card) {
  if (card.kind == AdKind::Rewarded) {
    return card.HasEarned() ? "Reward earned! Close to collect it." : "Watch to the end for your reward";
  }
  return card.CanClose() ? "Close to play on" : "Back in a moment...";
}

}  // namespace

void PlayTip::Describe(Fields& fields) {
  fields.Required("title", title);
  fields.Required("text", text);
  fields.Required("brief", brief);
  fields.Required("picture", picture);
}

void TipAdPresenter::Describe(Fields& fields) {
  fields.Required("banner", banner);
  fields.Required("bannerStrip", bannerStrip);
  fields.Required("bannerPlate", bannerPlate);
  fields.Required("bannerText", bannerText);
  fields.Required("cardRoot", cardRoot);
  fields.Required("headingText", headingText);
  fields.Required("titleText", titleText);
  fields.Required("tipText", tipText);
  fields.Required("tipPicture", tipPicture);
  fields.Required("statusText", statusText);
  fields.Required("countdown", countdown);
  fields.Required("countdownDial", countdownDial);
  fields.Required("countdownText", countdownText);
  fields.Required("earnedMark", earnedMark);
  fields.Required("adCloseBtn", adCloseBtn);
}

void TipAdPresenter::ShowBanner(const BannerStyle& style) {
  const Vec2 corner = CornerOf(style.position);
  banner->SetAnchor({{0, corner.y}, {1, corner.y}});
  // With the pivot on the same edge as the anchor, the banner lies inside the screen. For TopRight
  // the corner is {1, 1}: the banner spans the top and its plate sits at the right end.
  banner->SetPivot({0.5f, corner.y});
  Box::Of(*bannerPlate).SetAnchor({{corner.x, 0.5f}, {corner.x, 0.5f}});
  Box::Of(*bannerPlate).SetPivot({corner.x, 0.5f});
  bannerStrip->SetActive(style.adaptive);
  banner->node->SetActive(true);
}

void TipAdPresenter::ShowCard(const AdCard& card) {
  const PlayTip& tip = Tip(card.tip);
  headingText->SetText(HeadingOf(card.kind));
  titleText->SetText(tip.title);
  tipText->SetText(tip.text);
  tipPicture->SetSprite(tip.picture);
  // Done before the card is switched on, so it never appears with the last card's countdown or
  // close button.
  UpdateCard(card);
  cardRoot->SetActive(true);
}

void TipAdPresenter::UpdateCard(const AdCard& card) {
  statusText->SetText(StatusOf(card));
  countdown->SetActive(card.SecondsLeft() > 0);
  // The test also keeps a card with no wait from dividing by zero.
  countdownDial->SetFill(card.SecondsLeft() > 0 ? card.SecondsLeft() / card.secondsToWait : 0);
  // Rounded up, so 4.2 seconds reads 5 and 0 appears only when the wait is over.
  countdownText->SetText(std::to_string(int(std::ceil(card.SecondsLeft()))));
  earnedMark->SetActive(card.SecondsLeft() == 0);
  adCloseBtn->node->SetActive(card.CanClose());
}

void TipAdPresenter::OnCreate() {
  AdPresenter::OnCreate();
  // The list needs at least one tip, since Tip takes the remainder by its size.
  tips = Assets().Load("config/tips.json").As<std::vector<PlayTip>>();
  adCloseBtn->OnClick(this, [this] { CloseCard(); });
  TurnBannerTip();
  // Real time, so the tips go on turning while the game's clock is slowed or stopped.
  Every(kBannerTipSeconds, [this] { TurnBannerTip(); }, TimeBase::Real);
}

// With three tips, successive calls show 0, 1, 2 and then 0 again.
void TipAdPresenter::TurnBannerTip() { bannerText->SetText(Tip(bannerTips++).brief); }

}  // namespace nine
