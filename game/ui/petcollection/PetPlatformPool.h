#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Camera;
class Template;
}  // namespace engine

namespace game {

class PetPlatform;

// Lends turntables to the room's pages as they become active and takes them back; it never
// shrinks, and turntables made beyond its size join it when given back.
class PetPlatformPool : public engine::Component {
public:
    size_t IdleCount() const { return _pool.size(); }

    void InitPool();
    PetPlatform* GetPlatform();
    void PoolPlatform(PetPlatform* petPlatform);

    static void Describe(engine::TypeBuilder<PetPlatformPool>& t);

private:
    PetPlatform* MakePlatform();

    engine::Ref<engine::Camera> _camera;
    engine::Template* _petPlatformPrefab = nullptr;
    int _poolSize = 5;
    std::vector<engine::Ref<PetPlatform>> _pool;
};

}  // namespace game
