#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine::ui {
class LocalizeText;
}

namespace game {

// One mission popup of the tutorial overlay: its text is a localisation term.
class TutorialPopup : public engine::Component {
public:
    void SetData(const std::string& missionTitle);
    const std::string& MissionTitle() const;
    // Plays the disappear animation, whose end destroys the popup.
    void Disappear();
    void DestroyPopup();

    static void Describe(engine::TypeBuilder<TutorialPopup>& t);

private:
    engine::Ref<engine::ui::LocalizeText> _missionText;
    engine::Ref<engine::GameObject> _disappearAnimation;
};

}  // namespace game
