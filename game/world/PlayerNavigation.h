#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/world/NavigationPlace.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

namespace game {

class Item;

// The guidance arrow with its hint: it points at a named place and tells the distance, and while
// a poop is in the hand it follows the nearest trash can.
class PlayerNavigation : public engine::Component {
public:
    // The hint: the place's name and whole metres to it.
    static constexpr const char* HINT_FORMAT = "{0} ({1}m)";

    // Points the arrow at the place and shows the hint.
    void ShowNavigation(const NavigationPlace& navigationPlace);
    // Hides the arrow and the hint.
    void HideNavigation();
    // Points at the world's nearest trash can, unless the arrow already shows something or no
    // trash can is known.
    void ShowNearestTrashCan();
    // The hand took item (or emptied): a poop seeks a trash can, anything else ends that search.
    void OnPlayerHandItemChanged(const Item* item);

    bool IsShowing() const;
    bool IsShowNearestTrashCan() const { return _isShowNearestTrashCan; }
    const NavigationPlace& TargetNavigationPlace() const { return _targetNavigationPlace; }
    // The hint as it reads now.
    std::string HintText() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<PlayerNavigation>& t);

private:
    void SetShown(bool isShown) const;
    void RefreshText();
    void Translate();
    engine::Vector3 ArrowPosition() const;
    // The first of the nearest places to the arrow; null for an empty list.
    const NavigationPlace* NearestTrashCan() const;
    float DistanceToTarget() const;

    engine::Ref<engine::GameObject> _arrow;
    engine::Ref<engine::ui::Text> _hintText;
    float _trashCanUpdateDelay = 1.0f;  // seconds
    NavigationPlace _targetNavigationPlace;
    engine::Vector3 _targetPosition;
    std::string _localizedNavigationPlace;
    std::vector<NavigationPlace> _trashCanPlaces;
    bool _isShowNearestTrashCan = false;
    float _currentUpdateDelay = 0.0f;
    std::uint64_t _languageToken = 0;
};

}  // namespace game
