/*
 * Spends the pointer's remaining time each frame and, while it lasts, casts a ray that places the
 * dot and the line. Update runs the timer before the beam, because the timer may request the
 * owner's destruction. The dot follows both the component's enabled state and the ray: it is
 * hidden on disable and whenever nothing is hit.
 */
#include "game/world/items/toys/LaserPointer.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Runtime.h"
#include "game/pets/Pet.h"
#include "game/world/items/InventoryController.h"

#include <cstdio>

namespace game {

std::string LaserPointer::GetAmountTitle() const {
    const int seconds = static_cast<int>(CurrentTime());
    char title[16];
    // Padding the seconds keeps the title unambiguous: 65 s reads "1:05", not "1:5".
    std::snprintf(title, sizeof(title), "%d:%02d", seconds / 60, seconds % 60);
    return title;
}

void LaserPointer::UpdateTimer() {
    SetCurrentTime(CurrentTime() - FrameTime());
    // A time of exactly 0 still counts as usable. The inventory drops the item before destruction
    // is requested, so it does not keep an entry for a pointer that is going away.
    if (CurrentTime() < 0.0f) {
        if (InventoryController* inventory = Inventory()) inventory->RemoveItem(*this);
        engine::Runtime::Get().Destroy(Owner());
        return;
    }
    const int wholeSeconds = static_cast<int>(CurrentTime());
    // The cast drops the fraction, so going from 10.01 to 9.99 changes 10 to 9 and raises the
    // event; 9.99 to 9.97 stays at 9 and does not.
    if (wholeSeconds == _lastSecondAmount) return;
    _lastSecondAmount = wholeSeconds;
    RaiseAmountChanged();
}

// Called by LaserPointerTarget for each cat on each frame, hence the frame time: 1.0 per second
// over 0.02 s adds 0.02.
void LaserPointer::IncreaseExperience(Pet& pet) const { pet.IncreaseExperience(_experience * FrameTime()); }

void LaserPointer::Start() {
    if (engine::LineRenderer* line = _lineRenderer.Get()) line->SetPositionCount(2);
    // Starting from the current second keeps the first frame from raising a change when no second
    // has passed.
    _lastSecondAmount = static_cast<int>(CurrentTime());
}

void LaserPointer::OnEnable() { SetDotShown(true); }

void LaserPointer::OnDisable() { SetDotShown(false); }

void LaserPointer::SetDotShown(bool isShown) const {
    if (engine::GameObject* dot = _pointerTarget.Get()) dot->SetActive(isShown);
}

void LaserPointer::Update() {
    UpdateTimer();
    // Used up: nothing more of it is read.
    if (Owner().IsDestroyRequested()) return;
    CastBeam();
}

void LaserPointer::CastBeam() {
    const engine::GameObject* origin = _pointerOrigin.Get();
    if (!origin) return;
    const engine::Transform& from = origin->GetTransform();
    const auto hit = engine::Physics::Raycast(from.Position(), from.Forward(), _range, _layerMask, false);
    if (!hit) {
        SetDotShown(false);
        return;
    }
    // Brings the dot back after an earlier miss has hidden it.
    SetDotShown(true);
    if (engine::GameObject* dot = _pointerTarget.Get()) dot->GetTransform().SetPosition(hit->point);
    _pointerPositions = {from.Position(), hit->point};
    // The two-point check matches the count set in Start; a line without both points is left
    // alone.
    if (engine::LineRenderer* line = _lineRenderer.Get(); line && line->PositionCount() >= 2) {
        line->SetPosition(0, _pointerPositions[0]);
        line->SetPosition(1, _pointerPositions[1]);
    }
}

void LaserPointer::Describe(engine::TypeBuilder<LaserPointer>& t) {
    t.Base<PlainItem>()
        .Field("_lineRenderer", &LaserPointer::_lineRenderer)
        .Field("_pointerOrigin", &LaserPointer::_pointerOrigin)
        .Field("_pointerTarget", &LaserPointer::_pointerTarget)
        .Field("_layerMask", &LaserPointer::_layerMask)
        .Field("_range", &LaserPointer::_range).Above(0)
        .Field("_experience", &LaserPointer::_experience).Min(0);
}

}  // namespace game
