#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilderFwd.h"

#include <vector>

namespace engine {
class Template;
}

namespace game {

class ItemData;
class Pet;

// The poop templates, the delay between two poops of one animal and the cap on poops lying in
// the world.
class PoopsData : public engine::Asset {
public:
    // The world holds as many poops as the cap allows, or more.
    bool IsMaximalPoopAmount() const;
    // The small poop for a hamster or a puppy; otherwise gold, large or medium by a draw (the
    // litter box draws over a wider range, so it gives more medium ones).
    const engine::Template* GetPoop(const Pet& pet, bool isLitter) const;
    // The small poop, always (strays).
    const engine::Template* GetSmallPoop() const { return _smallPoop; }
    // Seconds since start at which the next poop may come.
    float GetNextPoopTime() const;
    bool IsPoopItemData(const ItemData& itemData) const;

    int MaximalPoopsAmount() const { return _maximalPoopsAmount; }
    float MinPoopDelay() const { return _minPoopDelay; }
    float MaxPoopDelay() const { return _maxPoopDelay; }

    // Refuses a delay range that is negative or reversed.
    void Validate(engine::LoadContext& ctx) override;

    static void Describe(engine::TypeBuilder<PoopsData>& t);

private:
    std::vector<ItemData*> _poopsItemDataList;
    engine::Template* _smallPoop = nullptr;
    engine::Template* _mediumPoop = nullptr;
    engine::Template* _largePoop = nullptr;
    engine::Template* _largeGoldPoop = nullptr;
    int _maximalPoopsAmount = 30;
    float _minPoopDelay = 45.0f;
    float _maxPoopDelay = 75.0f;
};

}  // namespace game
