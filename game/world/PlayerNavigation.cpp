/*
 * Turns an arrow towards a target place and keeps a text with the place's name and distance
 * current. Showing a place stores a copy of it, translates its title, activates the arrow and
 * text, and writes the hint; Update then refreshes heading and distance. Whether something is
 * shown is read from the arrow's active flag, while _isShowNearestTrashCan marks a target picked
 * by the trash can search, which Update may replace and a change of hand item may hide.
 */
#include "game/world/PlayerNavigation.h"

#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/world/WorldPlaces.h"
#include "game/world/items/Poop.h"
#include "platform/Platform.h"
#include "platform/localisation/Localisation.h"

namespace game {
namespace {

platform::Localisation& Terms() { return engine::Runtime::Get().Platform().Terms(); }

// Judged by the hub having a world scene manager; no hub counts as not loaded.
bool IsWorldSceneLoaded() {
    const GameManager* hub = GameManager::Instance();
    return hub && hub->WorldSceneManager();
}

// Both placeholders must be in the format, since replace throws when find comes back empty-handed.
// "Park" and 12 give "Park (12m)".
std::string Format(const std::string& title, int metres) {
    std::string text = PlayerNavigation::HINT_FORMAT;
    text.replace(text.find("{0}"), 3, title);
    text.replace(text.find("{1}"), 3, std::to_string(metres));
    return text;
}

}  // namespace

void PlayerNavigation::ShowNavigation(const NavigationPlace& navigationPlace) {
    _targetNavigationPlace = navigationPlace;
    Translate();
    SetShown(true);
    RefreshText();
    // Takes the arrow over from a running search, so Update stops re-picking the target and a
    // later hand change does not hide it.
    _isShowNearestTrashCan = false;
}

void PlayerNavigation::HideNavigation() {
    SetShown(false);
    _isShowNearestTrashCan = false;
}

void PlayerNavigation::ShowNearestTrashCan() {
    // A place shown through ShowNavigation keeps the arrow; the search does not replace it.
    if (IsShowing() || !IsWorldSceneLoaded()) return;
    const WorldPlaces* places = WorldPlaces::Current();
    // The list is kept for the re-picks in Update, which do not read WorldPlaces again.
    _trashCanPlaces = places ? places->TrashCanPlaces() : std::vector<NavigationPlace>{};
    const NavigationPlace* nearest = NearestTrashCan();
    if (!nearest) return;
    _targetNavigationPlace = *nearest;
    Translate();
    SetShown(true);
    RefreshText();
    _isShowNearestTrashCan = true;
}

// The cast gives null for an empty hand as well as for other items, so both reach the second
// branch. That branch hides the arrow only if the search had shown it.
void PlayerNavigation::OnPlayerHandItemChanged(const Item* item) {
    if (dynamic_cast<const Poop*>(item)) ShowNearestTrashCan();
    else if (_isShowNearestTrashCan) HideNavigation();
}

bool PlayerNavigation::IsShowing() const {
    const engine::GameObject* arrow = _arrow.Get();
    return arrow && arrow->ActiveSelf();
}

void PlayerNavigation::SetShown(bool isShown) const {
    if (engine::GameObject* arrow = _arrow.Get()) arrow->SetActive(isShown);
    if (engine::ui::Text* text = _hintText.Get()) text->Owner().SetActive(isShown);
}

const NavigationPlace* PlayerNavigation::NearestTrashCan() const {
    const engine::Vector3 from = ArrowPosition();
    const NavigationPlace* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const NavigationPlace& place : _trashCanPlaces) {
        const engine::GameObject* object = place.Place.Get();
        // A place whose object is gone is skipped, so the result can be null even when the list is
        // not empty.
        if (!object) continue;
        const float distance = engine::Vector3::Distance(object->GetTransform().Position(), from);
        if (!nearest || distance < nearestDistance) {
            nearest = &place;
            nearestDistance = distance;
        }
    }
    return nearest;
}

engine::Vector3 PlayerNavigation::ArrowPosition() const {
    const engine::GameObject* arrow = _arrow.Get();
    return arrow ? arrow->GetTransform().Position() : GetTransform().Position();
}

float PlayerNavigation::DistanceToTarget() const {
    const engine::GameObject* place = _targetNavigationPlace.Place.Get();
    // Without a target object the distance is 0, and the hint reads 0 metres.
    return place ? engine::Vector3::Distance(ArrowPosition(), place->GetTransform().Position()) : 0.0f;
}

std::string PlayerNavigation::HintText() const {
    // The cast drops the fraction: 12.9 metres read as 12.
    return Format(_localizedNavigationPlace, static_cast<int>(DistanceToTarget()));
}

void PlayerNavigation::Translate() { _localizedNavigationPlace = Terms().Translate(_targetNavigationPlace.Title); }

void PlayerNavigation::RefreshText() {
    if (engine::ui::Text* text = _hintText.Get()) text->SetText(HintText());
}

void PlayerNavigation::Update() {
    engine::GameObject* arrow = _arrow.Get();
    const engine::GameObject* place = _targetNavigationPlace.Place.Get();
    if (!arrow || !arrow->ActiveInHierarchy() || !place) return;
    engine::Transform& pointer = arrow->GetTransform();
    _targetPosition = place->GetTransform().Position();
    // Taking the arrow's own height keeps it level while it turns. The distance in the hint still
    // includes the height difference.
    _targetPosition.y = pointer.Position().y;
    pointer.LookAt(_targetPosition, engine::Vector3::Up());
    RefreshText();
    if (!_isShowNearestTrashCan) return;
    _currentUpdateDelay += engine::Runtime::Get().GetTime().DeltaTime();
    // Time adds up only while the arrow is active and searching, so the nearest can is looked up
    // at intervals rather than on each frame.
    if (_currentUpdateDelay <= _trashCanUpdateDelay) return;
    _currentUpdateDelay = 0.0f;
    if (const NavigationPlace* nearest = NearestTrashCan()) {
        _targetNavigationPlace = *nearest;
        // The hint was already written above, so the new name appears with the next frame's
        // refresh.
        Translate();
    }
}

void PlayerNavigation::OnEnable() {
    // The callback captures this object, so OnDisable has to unsubscribe it with the stored token.
    _languageToken = Terms().SubscribeLanguageChanged([this](const std::string&) {
        Translate();
        if (IsShowing()) RefreshText();
    });
}

void PlayerNavigation::OnDisable() {
    Terms().UnsubscribeLanguageChanged(_languageToken);
    _languageToken = 0;
    // Ends the search but leaves the arrow's active flag as it is.
    _isShowNearestTrashCan = false;
}

void PlayerNavigation::Describe(engine::TypeBuilder<PlayerNavigation>& t) {
    t.Field("_arrow", &PlayerNavigation::_arrow)
        .Field("_hintText", &PlayerNavigation::_hintText)
        .Field("_trashCanUpdateDelay", &PlayerNavigation::_trashCanUpdateDelay)
        .Method("HideNavigation", &PlayerNavigation::HideNavigation)
        .Method("ShowNearestTrashCan", &PlayerNavigation::ShowNearestTrashCan);
}

}  // namespace game
