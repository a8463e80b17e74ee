#include "engine/EngineRegistration.h"

#include "engine/anim/AnimRegistration.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/bt/BtRegistration.h"
#include "engine/content/ContentRegistration.h"
#include "engine/input/InputRegistration.h"
#include "engine/nav/NavRegistration.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/RenderRegistration.h"
#include "engine/settings/SettingsRegistration.h"
#include "engine/ui/UiRegistration.h"

namespace engine {

void RegisterEngine() {
    RegisterContent();
    RegisterInput();
    RegisterNavigation();
    RegisterPhysics();
    RegisterAnimation();
    RegisterBehaviourTrees();
    RegisterAudio();
    ui::RegisterUi();
    RegisterRender();  // after the UI, which lays out and builds its quads in its own render step
    RegisterSettings();
}

}  // namespace engine
