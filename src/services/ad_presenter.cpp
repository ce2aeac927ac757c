/*
 * Registers the presenter with HouseAds and passes its close requests on.
 */
#include "services/ad_presenter.h"

#include "services/house_ads.h"

namespace nine {

void AdPresenter::OnCreate() { PerRun<HouseAds>().SetPresenter(this); }

void AdPresenter::CloseCard() { PerRun<HouseAds>().CloseCard(); }

}  // namespace nine
