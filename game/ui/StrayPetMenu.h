#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Camera;
class Template;
}  // namespace engine

namespace game {

class ActionMenuContainer;
class StrayPet;

// The holder of the stray-pet menu; shown and hidden by plain activation. A stray's tap acts at
// once, so the holder is only ever hidden, closing any menu it still has.
class StrayPetMenu : public engine::Component {
public:
    void SetVisible(StrayPet* strayPet, bool isShow);

    static void Describe(engine::TypeBuilder<StrayPetMenu>& t);

private:
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::GameObject> _actionMenuParent;
    engine::Template* _actionMenuContainer = nullptr;
    engine::Ref<ActionMenuContainer> _currentActionMenuContainer;
};

}  // namespace game
