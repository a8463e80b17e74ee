#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"

namespace game {

// The developers' free-look camera: turned by the look axes while the right mouse button is
// held, lifted high over the neighbourhood while U is held.
class LookCamera : public engine::Component {
public:
    static constexpr float MAX_PITCH = 89.5f;
    static constexpr float LIFTED_HEIGHT = 3500.0f;

    // The current pitch in degrees, within -MAX_PITCH..MAX_PITCH.
    float RotY() const { return rotY; }

    void Update() override;

    static void Describe(engine::TypeBuilder<LookCamera>& t);

private:
    void Look(float axisX, float axisY);

    // Authored for a flying mode the camera does not have yet.
    float speedNormal = 10.0f;
    float speedFast = 50.0f;
    float mouseSensitivityX = 5.0f;
    float mouseSensitivityY = 5.0f;
    float rotY = 0.0f;
};

}  // namespace game
