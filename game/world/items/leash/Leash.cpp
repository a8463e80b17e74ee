/*
 * Draws a rope as a sagging cubic curve between two leash points. SetLeashPoints chooses the ends,
 * and LateUpdate reads their positions, has Curve compute the points and copies them into the line
 * renderer. The width is set once in Start and the colour is taken from the held leash on each
 * enable. Nothing is computed while an end is missing or the line is switched off.
 */
#include "game/world/items/leash/Leash.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/LineRenderer.h"
#include "game/world/Player.h"
#include "game/world/doors/LeashItem.h"
#include "game/world/items/ItemData.h"

#include <algorithm>

namespace game {
namespace {

constexpr float SAG = 0.05f;
constexpr float CURVE_STEP = 0.1f;

// At t = 0 this gives the first control point and at t = 1 the last; the two in between only pull
// the curve.
engine::Vector3 BezierPoint(const engine::Vector3 (&p)[4], float t) {
    // De Casteljau: three rounds of linear interpolation.
    engine::Vector3 points[4] = {p[0], p[1], p[2], p[3]};
    // Each round leaves one point fewer: 4, 3, 2, 1. Working in place is sound because points[i +
    // 1] is read before this round overwrites it.
    for (int round = 3; round > 0; --round) {
        for (int i = 0; i < round; ++i) points[i] = engine::Vector3::LerpUnclamped(points[i], points[i + 1], t);
    }
    return points[0];
}

engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* found = object.Get();
    return found ? &found->GetTransform() : nullptr;
}

}  // namespace

std::vector<engine::Vector3> Leash::Curve(engine::Vector3 start, engine::Vector3 end) {
    const float distance = engine::Vector3::Distance(end, start);
    // Measured from the lower end, so a longer rope hangs deeper. With ends at heights 1 and 0.5
    // and a distance of 2, the middle control points sit at 0.5 - 0.1 = 0.4.
    const float sagHeight = std::min(start.y, end.y) - SAG * distance;
    engine::Vector3 nearEnd = start - (start - end) * 0.66f;
    engine::Vector3 nearStart = start - (start - end) * 0.33f;
    nearEnd.y = sagHeight;
    nearStart.y = sagHeight;
    // Listed from end to start, so the samples run backwards and are reversed on return.
    const engine::Vector3 control[4] = {end, nearEnd, nearStart, start};
    std::vector<engine::Vector3> fromEnd;
    // The step is added up in single precision, as the rope always was: ten points, 0 to 0.9.
    for (float t = 0.0f; t <= 1.0f; t += CURVE_STEP) fromEnd.push_back(BezierPoint(control, t));
    // The loop stops short of the start, so it is added exactly and the rope meets the hand.
    fromEnd.push_back(start);
    return {fromEnd.rbegin(), fromEnd.rend()};
}

engine::Transform* Leash::LeashPointStart() const { return TransformOf(_leashPointStart); }

engine::Transform* Leash::LeashPointEnd() const { return TransformOf(_leashPointEnd); }

void Leash::SetLeashPoints(engine::Transform* start, engine::Transform* end) {
    // The owning object is kept, not the transform, so a destroyed end can be noticed on the next
    // read. Null clears that end.
    _leashPointStart = start ? &start->Owner() : nullptr;
    _leashPointEnd = end ? &end->Owner() : nullptr;
}

bool Leash::IsDrawn() const {
    const engine::LineRenderer* line = _lineRenderer.Get();
    return line && line->Enabled();
}

void Leash::SetDrawn(bool isDrawn) {
    if (engine::LineRenderer* line = _lineRenderer.Get()) line->SetEnabled(isDrawn);
}

void Leash::Start() {
    if (engine::LineRenderer* line = _lineRenderer.Get()) line->SetWidth(LINE_WIDTH);
}

// A leash swapped in the hand later does not recolour the rope until the next enable.
void Leash::OnEnable() { TakeHandLeashColour(); }

void Leash::TakeHandLeashColour() const {
    engine::LineRenderer* line = _lineRenderer.Get();
    const Player* player = Player::Instance();
    const auto* leash = player ? dynamic_cast<const LeashItem*>(player->HandItem()) : nullptr;
    const game::ItemData* itemData = leash ? leash->ItemData() : nullptr;
    // The variation is checked before it is looked up; when anything is missing the line keeps its
    // present colour.
    if (!line || !itemData || !itemData->IsKnownColorVariation(leash->ColorVariation())) return;
    line->SetColor(itemData->GetColorVariation(leash->ColorVariation()).VariationColor());
}

void Leash::LateUpdate() {
    const engine::Transform* start = LeashPointStart();
    const engine::Transform* end = LeashPointEnd();
    engine::LineRenderer* line = _lineRenderer.Get();
    if (!start || !end || !line || !line->Enabled()) return;
    _leashSections = Curve(start->Position(), end->Position());
    // The count is set first so that each index written below exists in the line.
    line->SetPositionCount(static_cast<int>(_leashSections.size()));
    for (size_t i = 0; i < _leashSections.size(); ++i) line->SetPosition(static_cast<int>(i), _leashSections[i]);
}

void Leash::Describe(engine::TypeBuilder<Leash>& t) {
    t.Field("lineRenderer", &Leash::_lineRenderer);
}

}  // namespace game
