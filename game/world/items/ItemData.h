#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/world/items/ColorVariation.h"
#include "game/world/items/RemotePrices.h"

#include <string>
#include <vector>

namespace engine {
class Template;
}

namespace game {

class ItemAction;

// The definition of one kind of item, shared by every live item of that kind. Its GUID is the
// file's "guid"; saved records, quests and rewards find it by that. Read-only apart from the
// remote prices.
class ItemData : public engine::Asset, public RemotePrices {
public:
    const std::string& ItemGuid() const { return Guid(); }
    // The icon image (a path under content/).
    const std::string& Icon() const { return _icon; }
    // The title in the current language, translated on every read.
    std::string Title() const;
    // The title's localisation term; also the source of the remote-price keys.
    const std::string& TitleNonLocalized() const { return _title; }
    std::string Description() const;
    // The template live items of this kind are created from.
    const engine::Template* ItemPrefab() const { return _itemPrefab; }
    // The inventory keeps every item of this kind in one stack.
    bool IsCountable() const { return _isCountable; }
    // Buying again adds to an existing item of the same colour instead of making a new one.
    bool IsStackable() const { return _isStackable; }
    // The vendor offers an amount choice.
    bool IsAmountSelection() const { return _isAmountSelection; }
    // Coins: the remote value while marked for remote configuration, else the authored one.
    int Price() const { return CoinsInForce(_price); }
    // Diamonds, by the same rule.
    int SecondaryPrice() const { return DiamondsInForce(_secondaryPrice); }
    bool IsOverrideScale() const { return _isOverrideScale; }
    float OverrideScale() const { return _overrideScale; }
    const std::vector<ColorVariation>& ColorVariations() const { return _colorVariations; }
    // What the radial item menu offers for items of this kind by default.
    const std::vector<ItemAction*>& ItemActions() const { return _itemActions; }

    // The variant at `index`, which must lie within ColorVariations().
    const ColorVariation& GetColorVariation(int index) const { return _colorVariations.at(index); }
    // The variant's icon; the item's own icon when there is no such variant or it has none.
    const std::string& GetColorVariationSprite(int variation) const;
    // Whether `variation` names a variant of the list (0 always does: the authored look).
    bool IsKnownColorVariation(int variation) const;

    // Re-reads the remote prices of every variant, then of the definition (main thread).
    void UpdateValue(const platform::RemoteConfig& config);

    // Refuses a definition without a GUID in its 36-character form or without a template.
    void Validate(engine::LoadContext& ctx) override;

    static void Describe(engine::TypeBuilder<ItemData>& t);

private:
    std::string _icon;
    std::string _title;
    std::string _descriptionKey;
    engine::Template* _itemPrefab = nullptr;
    bool _isCountable = false;
    bool _isStackable = false;
    bool _isAmountSelection = false;
    int _price = 0;
    int _secondaryPrice = 0;
    std::vector<ColorVariation> _colorVariations;
    bool _isOverrideScale = false;
    float _overrideScale = 1.0f;
    std::vector<ItemAction*> _itemActions;
};

}  // namespace game
