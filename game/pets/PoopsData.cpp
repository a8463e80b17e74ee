/*
 * Decides which poop template an animal drops, when the next one is due and whether the world is
 * full. The cap is compared with the live count held by the item controller, while the draws and
 * the clock come from the engine runtime; the asset itself only holds the tuning and changes
 * nothing when asked.
 */
#include "game/pets/PoopsData.h"

#include "engine/content/LoadContext.h"
#include "engine/content/Template.h"
#include "game/world/items/ItemData.h"
#include "engine/content/TypeBuilder.h"
#include "engine/math/Random.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/pets/Pet.h"
#include "game/world/items/ItemController.h"

#include <algorithm>

namespace game {

bool PoopsData::IsMaximalPoopAmount() const {
    const GameManager* hub = GameManager::Instance();
    const ItemController* items = hub ? hub->ItemController() : nullptr;
    // Without a game manager or item controller the answer is false, so the cap then holds nothing
    // back.
    return items && items->PoopsAmount() >= _maximalPoopsAmount;
}

const engine::Template* PoopsData::GetPoop(const Pet& pet, bool isLitter) const {
    if (pet.PetType() == PetType::HAMSTER || pet.IsPuppy()) return _smallPoop;
    // Both cases share the limits below, so the range sets the odds: up to 0.5 gives about 10%
    // gold, 20% large and 70% medium; up to 1.0 gives 5%, 10% and 85%.
    const float r = engine::Runtime::Get().GetRandom().Range(0.0f, isLitter ? 1.0f : 0.5f);
    if (r < 0.05f) return _largeGoldPoop;
    if (r < 0.15f) return _largePoop;
    return _mediumPoop;
}

float PoopsData::GetNextPoopTime() const {
    engine::Runtime& runtime = engine::Runtime::Get();
    const float delay = runtime.GetRandom().Range(_minPoopDelay, _maxPoopDelay);
    // A point in time, not a duration: at 100 seconds the default delays give 145 to 175.
    return static_cast<float>(runtime.GetTime().TimeSinceStart()) + delay;
}

bool PoopsData::IsPoopItemData(const ItemData& itemData) const {
    // Compares addresses, so a copy with equal contents is not found.
    return std::find(_poopsItemDataList.begin(), _poopsItemDataList.end(), &itemData) != _poopsItemDataList.end();
}

void PoopsData::Validate(engine::LoadContext& ctx) {
    // Written as negated comparisons so that NaN is refused as well; equal bounds pass and give a
    // fixed delay.
    if (!(_minPoopDelay >= 0.0f) || !(_maxPoopDelay >= _minPoopDelay)) {
        ctx.Fail("_minPoopDelay and _maxPoopDelay must satisfy 0 <= min <= max");
    }
}

void PoopsData::Describe(engine::TypeBuilder<PoopsData>& t) {
    t.Field("_poopsItemDataList", &PoopsData::_poopsItemDataList)
        .Field("_smallPoop", &PoopsData::_smallPoop)
        .Field("_mediumPoop", &PoopsData::_mediumPoop)
        .Field("_largePoop", &PoopsData::_largePoop)
        .Field("_largeGoldPoop", &PoopsData::_largeGoldPoop)
        .Field("_maximalPoopsAmount", &PoopsData::_maximalPoopsAmount)
        .Field("_minPoopDelay", &PoopsData::_minPoopDelay)
        .Field("_maxPoopDelay", &PoopsData::_maxPoopDelay);
}

}  // namespace game
