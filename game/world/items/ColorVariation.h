#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/math/Color.h"
#include "game/world/items/RemotePrices.h"

#include <string>

namespace game {

// One colour variant of an item definition, with its own look and prices. Pictures are paths of
// images under content/.
class ColorVariation : public RemotePrices {
public:
    // Swatch, preview tint and a leash's rope colour.
    engine::Color VariationColor() const { return _variationColor; }
    const std::string& VariationSprite() const { return _variationSprite; }
    const std::string& VariationSmallIcon() const { return _variationSmallIcon; }
    // The texture a live item or pet of this variant wears.
    const std::string& VariationTexture() const { return _variationTexture; }
    // Coins: the remote value while marked for remote configuration, else the authored one.
    int PrimaryPrice() const { return CoinsInForce(_primaryPrice); }
    // Diamonds, by the same rule.
    int SecondaryPrice() const { return DiamondsInForce(_secondaryPrice); }

    // Re-reads the remote prices (main thread, after a fetch was activated).
    void UpdateValue(const platform::RemoteConfig& config) {
        RefreshRemotePrices(config, _primaryPrice, _secondaryPrice);
    }

    static void Describe(engine::TypeBuilder<ColorVariation>& t) {
        t.Field("_variationColor", &ColorVariation::_variationColor)
            .Field("_variationSprite", &ColorVariation::_variationSprite)
            .Field("_variationSmallIcon", &ColorVariation::_variationSmallIcon)
            .Field("_variationTexture", &ColorVariation::_variationTexture)
            .Field("_primaryPrice", &ColorVariation::_primaryPrice).Min(0)
            .Field("_secondaryPrice", &ColorVariation::_secondaryPrice).Min(0);
        DescribeRemotePrices(t);
    }

private:
    engine::Color _variationColor = engine::Color::Black();
    std::string _variationSprite;
    std::string _variationSmallIcon;
    std::string _variationTexture;
    int _primaryPrice = 0;
    int _secondaryPrice = 0;
};

}  // namespace game
