/*
 * Keeps one entry per cat touching the dot, with a count of its touching colliders, fed by trigger
 * events. The first collider starts the chase and reports the pointer's item to the quests; the
 * last one to leave ends the chase. In between, Update has the pointer grant experience to each
 * cat. Disabling the component ends all chases at once.
 */
#include "game/world/items/toys/LaserPointerTarget.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/pets/Cat.h"
#include "game/progression/QuestManager.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/toys/LaserPointer.h"

#include <algorithm>

namespace game {

std::vector<Cat*> LaserPointerTarget::CurrentCats() const {
    // The result is a separate list without cats whose reference is gone, so callers can loop over
    // it even if _currentCats changes meanwhile.
    std::vector<Cat*> cats;
    for (const CatOnDot& entry : _currentCats) {
        if (Cat* cat = entry.cat.Get()) cats.push_back(cat);
    }
    return cats;
}

// The returned pointer leads into the vector, so it must not be used after an entry is added or
// erased.
LaserPointerTarget::CatOnDot* LaserPointerTarget::Find(const Cat& cat) {
    auto found = std::find_if(_currentCats.begin(), _currentCats.end(),
                              [&cat](const CatOnDot& entry) { return entry.cat.Get() == &cat; });
    return found == _currentCats.end() ? nullptr : &*found;
}

void LaserPointerTarget::OnTriggerEnter(engine::Collider& other) {
    Cat* cat = other.Owner().GetComponentInParent<Cat>();
    if (!cat) return;
    if (CatOnDot* entry = Find(*cat)) {
        ++entry->touchingColliders;
        return;
    }
    cat->OnPointerTargetEnter(GetTransform());
    _currentCats.push_back({cat, 1});
    const GameManager* hub = GameManager::Instance();
    QuestManager* quests = hub ? hub->QuestManager() : nullptr;
    const LaserPointer* pointer = _laserPointer.Get();
    if (quests && pointer && pointer->ItemData()) quests->OnItemUsed(pointer->ItemData());
}

void LaserPointerTarget::OnTriggerExit(engine::Collider& other) {
    Cat* cat = other.Owner().GetComponentInParent<Cat>();
    CatOnDot* entry = cat ? Find(*cat) : nullptr;
    // A cat touching with two colliders has a count of 2: the first exit leaves 1 and returns, the
    // second reaches 0 and ends the chase.
    if (!entry || --entry->touchingColliders > 0) return;
    cat->OnPointerTargetExit();
    // Subtracting the start of the data turns the pointer into an index, which erase needs as an
    // iterator.
    _currentCats.erase(_currentCats.begin() + (entry - _currentCats.data()));
}

void LaserPointerTarget::Update() {
    const LaserPointer* pointer = _laserPointer.Get();
    if (!pointer) return;
    for (Cat* cat : CurrentCats()) pointer->IncreaseExperience(*cat);
}

void LaserPointerTarget::OnDisable() {
    for (Cat* cat : CurrentCats()) cat->OnPointerTargetExit();
    // With the entries gone, an exit event that arrives later finds no cat and does nothing.
    _currentCats.clear();
}

void LaserPointerTarget::Describe(engine::TypeBuilder<LaserPointerTarget>& t) {
    t.Field("_laserPointer", &LaserPointerTarget::_laserPointer);
}

}  // namespace game
