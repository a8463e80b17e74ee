#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/runtime/CachedService.h"

#include <vector>

namespace engine {

class RenderService;

struct LineStrip;
template <class C>
class TypeBuilder;

// A polyline drawn as a ribbon facing the camera (a leash's rope, a laser beam).
class LineRenderer : public Component {
public:
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    void SetPositionCount(int count) { _positions.resize(count < 0 ? 0 : static_cast<size_t>(count)); }
    // Sets a point; in world space, or in the object's space when not using world space.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    Color LineColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }

    // The strip in world space.
    LineStrip MakeStrip() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<LineRenderer>& t);

private:
    std::vector<Vector3> _positions;
    float _width = 0.05f;
    Color _color = Color::White();
    bool _useWorldSpace = true;

    CachedService<RenderService> _render;
};

}  // namespace engine
