#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"

#include <string>

namespace engine {
class DevUi;
}

namespace game {

// The developers' frame-time readout: a smoothed frame time, drawn as a label over the top of the
// screen while the window's developer overlay is shown.
class FPSDisplay : public engine::Component {
public:
    static constexpr float SMOOTHING = 0.1f;

    // The smoothed frame time in seconds.
    float DeltaTime() const { return deltaTime; }
    // Moves the smoothed time a tenth of the way to this frame's duration in seconds.
    void Record(float frameSeconds);
    // "16.7 ms (60 fps)"; 0 fps before the first frame.
    std::string Label() const;
    // The label across the top of the screen, (screen height x 2) / 100 pixels high.
    void OnGui(engine::DevUi& ui) const;

    void Update() override;

    static void Describe(engine::TypeBuilder<FPSDisplay>& t);

private:
    float deltaTime = 0.0f;
};

}  // namespace game
