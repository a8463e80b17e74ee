#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

// The back key's quit confirmation: the music rests while it is shown; Yes saves and quits.
class QuitApplicationPopup : public engine::Component {
public:
    void OnYes();
    void OnNo();

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(engine::TypeBuilder<QuitApplicationPopup>& t);

private:
    engine::Ref<engine::GameObject> _disappearAnimation;
};

}  // namespace game
