/*
 * Switches the screen's objects on and off through one helper that skips a reference that is not
 * set. No current screen is remembered, so each call sets only the objects it names.
 */
#include "game/minigame/TrackUIController.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "game/minigame/TrackEndPanel.h"
#include "game/minigame/TrackRuntimePanel.h"

#include <type_traits>

namespace game {
namespace {

// Accepts a game object or a component; a component is switched through its owner. The branch is
// chosen at compile time, so a type needs only the call that its own branch makes.
template <class T>
void SetObjectActive(const engine::Ref<T>& ref, bool active) {
    if (T* target = ref.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            target->SetActive(active);
        } else {
            target->Owner().SetActive(active);
        }
    }
}

}  // namespace

game::TrackRuntimePanel* TrackUIController::TrackRuntimePanel() const { return _trackRuntimePanel.Get(); }

void TrackUIController::ShowRuntimePanel() const { SetObjectActive(_trackRuntimePanel, true); }

void TrackUIController::ShowEndPanel() const {
    SetObjectActive(_petController, false);
    SetObjectActive(_trackRuntimePanel, false);
    SetObjectActive(_trackEndPanel, true);
}

void TrackUIController::Describe(engine::TypeBuilder<TrackUIController>& t) {
    t.Field("_petController", &TrackUIController::_petController)
        .Field("_trackEndPanel", &TrackUIController::_trackEndPanel)
        .Field("_trackRuntimePanel", &TrackUIController::_trackRuntimePanel);
}

}  // namespace game
