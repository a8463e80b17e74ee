/*
 * Turns a price into label text, with zero and negative prices sharing one wording.
 */
#include "game/ui/shop/PriceText.h"

#include "engine/runtime/Runtime.h"
#include "platform/Platform.h"

namespace game {

std::string PriceText::Format(int price) {
    if (price <= 0) return engine::Runtime::Get().Platform().Terms().Translate(FREE_TERM);
    return std::to_string(price);
}

}  // namespace game
