/*
 * Answers lookups on one item definition and takes part in its loading: Describe binds the content
 * fields to the members, and Validate refuses a definition that lacks a well-formed GUID or a
 * template. Title and Description store only terms and translate them on each call. Sprite lookups
 * fall back to the item's own icon, and UpdateValue hands the remote configuration to the
 * variations before the definition's own prices.
 */
#include "game/world/items/ItemData.h"

#include "engine/content/LoadContext.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "game/ui/ItemAction.h"
#include "platform/Platform.h"

#include <cctype>

namespace game {
namespace {

// The standard text form: 8-4-4-4-12 hexadecimal digits.
bool IsGuidText(const std::string& text) {
    constexpr size_t LENGTH = 36;
    if (text.size() != LENGTH) return false;
    for (size_t i = 0; i < LENGTH; ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // Dashes must stand at 8, 13, 18 and 23, and hexadecimal digits of either case elsewhere.
        // The cast is needed because isxdigit is undefined for negative char values.
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

std::string Translate(const std::string& term) {
    return engine::Runtime::Get().Platform().Terms().Translate(term);
}

}  // namespace

std::string ItemData::Title() const { return Translate(_title); }

std::string ItemData::Description() const { return Translate(_descriptionKey); }

const std::string& ItemData::GetColorVariationSprite(int variation) const {
    // The range test must come first, as operator[] does not check. With three variations, 0 to 2
    // reach the list, while -1 and 3 give the icon.
    if (variation < 0 || variation >= static_cast<int>(_colorVariations.size())) return _icon;
    const std::string& sprite = _colorVariations[variation].VariationSprite();
    return sprite.empty() ? _icon : sprite;
}

bool ItemData::IsKnownColorVariation(int variation) const {
    // 0 is known even when the list is empty, so a true result does not make GetColorVariation(0)
    // valid: its at() would throw.
    return variation == 0 || (variation > 0 && variation < static_cast<int>(_colorVariations.size()));
}

void ItemData::UpdateValue(const platform::RemoteConfig& config) {
    for (ColorVariation& variation : _colorVariations) variation.UpdateValue(config);
    RefreshRemotePrices(config, _price, _secondaryPrice);
}

void ItemData::Validate(engine::LoadContext& ctx) {
    if (!IsGuidText(ItemGuid())) ctx.Fail("an item definition needs a \"guid\" in its 36-character form");
    ctx.SetField("_itemPrefab");
    if (!_itemPrefab) ctx.Fail("an item definition needs a template");
    ctx.SetField("");
}

void ItemData::Describe(engine::TypeBuilder<ItemData>& t) {
    t.Field("_icon", &ItemData::_icon)
        .Field("_title", &ItemData::_title)
        .Field("_descriptionKey", &ItemData::_descriptionKey)
        .Field("_itemPrefab", &ItemData::_itemPrefab)
        .Field("_isCountable", &ItemData::_isCountable)
        .Field("_isStackable", &ItemData::_isStackable)
        .Field("_isAmountSelection", &ItemData::_isAmountSelection)
        .Field("_price", &ItemData::_price).Min(0)
        .Field("_secondaryPrice", &ItemData::_secondaryPrice).Min(0)
        .Field("_colorVariations", &ItemData::_colorVariations)
        .Field("_isOverrideScale", &ItemData::_isOverrideScale)
        .Field("_overrideScale", &ItemData::_overrideScale).Above(0)
        .Field("_itemActions", &ItemData::_itemActions);
    DescribeRemotePrices(t);
}

}  // namespace game
