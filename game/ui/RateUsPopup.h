#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace game {

// The five-star rate-us popup: a rating of enough stars opens the store page; any sent rating
// marks the game as rated for good.
class RateUsPopup : public engine::Component {
public:
    static constexpr const char* PREFS_APP_RATED = "PREFS_APP_RATED";

    // Each star button passes the number of stars it stands for.
    void SelectStar(int index);
    void Rate();
    void Later();
    int SelectedStars() const { return _selectedStars; }
    // A rating was sent on this installation.
    static bool IsAppRated();

    void OnEnable() override;
    static void Describe(engine::TypeBuilder<RateUsPopup>& t);

private:
    void ShowStars() const;

    std::vector<engine::Ref<engine::GameObject>> _fillStarImageList;
    engine::Ref<engine::GameObject> _disappearAnimation;
    int _storeRedirectMinimalStars = 4;
    std::string _androidAppID;
    std::string _iosAppID;
    int _selectedStars = 0;
};

}  // namespace game
