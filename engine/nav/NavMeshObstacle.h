#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/object/Component.h"
#include "engine/runtime/CachedService.h"

namespace engine {

class NavigationService;

// Carves a box or an upright cylinder out of the navigation mesh while the component is enabled
// (a closed door, a placed bed). Sizes are in the object's frame and scale with it; a box turns
// with the object about y. When the object has moved further than the move threshold, or turned,
// the obstacle carves again where it is now. Changes reach paths planned from the next frame on.
class NavMeshObstacle : public Component {
public:
    NavObstacleShape Shape() const { return _shape; }
    void SetShape(NavObstacleShape shape);
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);  // box: full lengths
    float Radius() const { return _radius; }
    void SetRadius(float radius);  // cylinder
    float Height() const { return _height; }
    void SetHeight(float height);  // cylinder, centred on center
    float MoveThreshold() const { return _moveThreshold; }
    void SetMoveThreshold(float units) { _moveThreshold = units; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<NavMeshObstacle>& t) {
        t.Field("_shape", &NavMeshObstacle::_shape)
            .Field("_center", &NavMeshObstacle::_center)
            .Field("_size", &NavMeshObstacle::_size)
            .Field("_radius", &NavMeshObstacle::_radius)
            .Field("_height", &NavMeshObstacle::_height)
            .Field("_moveThreshold", &NavMeshObstacle::_moveThreshold);
    }

private:
    friend class NavigationService;

    NavigationWorld* World() const;
    NavObstacleDef Def() const;
    // Carves again when the object moved past the threshold or turned.
    void Follow();
    // Carves anew at the object's pose (also into a new world the service started).
    void Recreate();
    void Changed();

    NavObstacleShape _shape = NavObstacleShape::Box;
    Vector3 _center;
    Vector3 _size = Vector3::One();
    float _radius = 0.5f;
    float _height = 2.0f;
    float _moveThreshold = 0.1f;  // units

    NavObstacleId _id;
    Vector3 _carvedPosition;
    Quaternion _carvedRotation;

    CachedService<NavigationService> _navigation;
};

}  // namespace engine
