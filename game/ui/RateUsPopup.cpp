/*
 * Keeps a star count that runs from zero to the number of star images and lights the images to
 * match. Sending the rating reports the count, opens the store page if the count is high enough,
 * notes in the preferences that a rating was made and then closes the popup the same way as Later
 * does. Each activation starts again without stars.
 */
#include "game/ui/RateUsPopup.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/ui/ScreenVisibility.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/ScreenServices.h"
#include "platform/Platform.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* STORE_PAGE = "market://details?id=";

}  // namespace

void RateUsPopup::OnEnable() {
    _selectedStars = 0;
    ShowStars();
}

void RateUsPopup::SelectStar(int index) {
    // With five star images, an index of 7 becomes 5 and -1 becomes 0.
    _selectedStars = std::clamp(index, 0, static_cast<int>(_fillStarImageList.size()));
    ShowStars();
}

void RateUsPopup::ShowStars() const {
    for (size_t i = 0; i < _fillStarImageList.size(); ++i) {
        // The index counts from zero, so a count of 3 lights images 0, 1 and 2 and turns the
        // others off.
        if (engine::GameObject* star = _fillStarImageList[i].Get()) star->SetActive(static_cast<int>(i) < _selectedStars);
    }
}

void RateUsPopup::Rate() {
    AnalyticsEvents::RateUsSend(_selectedStars);
    // The minimum itself counts: at a minimum of 4, three stars skip the store and four open it.
    if (_selectedStars >= _storeRedirectMinimalStars) {
        const platform::Status opened = Services().Urls().Open(STORE_PAGE + _androidAppID);
        if (!opened) platform::Log::Warning("The store page could not be opened: " + opened.Message());
    }
    // Noted for low counts too, and even when the store page failed to open.
    if (const platform::Status kept = Services().Prefs().SetInt(PREFS_APP_RATED, 1); !kept) {
        platform::Log::Warning("The rating could not be noted: " + kept.Message());
    }
    Later();
}

void RateUsPopup::Later() { engine::ui::ScreenVisibility::Hide(Owner(), _disappearAnimation.Get()); }

// A key that was never written reads as 0, which means not rated.
bool RateUsPopup::IsAppRated() { return Services().Prefs().GetInt(PREFS_APP_RATED, 0) == 1; }

void RateUsPopup::Describe(engine::TypeBuilder<RateUsPopup>& t) {
    t.Field("_fillStarImageList", &RateUsPopup::_fillStarImageList)
        .Field("_disappearAnimation", &RateUsPopup::_disappearAnimation)
        .Field("_storeRedirectMinimalStars", &RateUsPopup::_storeRedirectMinimalStars).Range(0, 5)
        .Field("_androidAppID", &RateUsPopup::_androidAppID)
        .Field("_iosAppID", &RateUsPopup::_iosAppID)
        .Method("SelectStar", &RateUsPopup::SelectStar)
        .Method("Rate", &RateUsPopup::Rate)
        .Method("Later", &RateUsPopup::Later);
}

}  // namespace game
