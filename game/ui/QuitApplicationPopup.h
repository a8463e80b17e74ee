#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"

namespace game {

// The back key's quit confirmation; shown by plain activation.
class QuitApplicationPopup : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<QuitApplicationPopup>&) {}
};

}  // namespace game
