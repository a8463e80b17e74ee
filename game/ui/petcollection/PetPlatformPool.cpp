/*
 * Keeps idle turntables in a queue so pages can borrow and return them instead of building new
 * ones. InitPool fills it with inactive platforms, GetPlatform takes from the front, and
 * PoolPlatform cleans a platform and puts it at the back. All of them come from MakePlatform,
 * which hands each the room camera.
 */
#include "game/ui/petcollection/PetPlatformPool.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "game/ui/petcollection/PetPlatform.h"

namespace game {

PetPlatform* PetPlatformPool::MakePlatform() {
    if (!_petPlatformPrefab) return nullptr;
    engine::GameObject* object = engine::Instantiate(*_petPlatformPrefab, &GetTransform());
    PetPlatform* platform = object ? object->GetComponent<PetPlatform>() : nullptr;
    if (!platform) {
        // A prefab without the component would leave a stray object under the pool, so it is
        // destroyed.
        if (object) engine::Runtime::Get().Destroy(*object);
        return nullptr;
    }
    platform->SetCamera(_camera.Get());
    return platform;
}

void PetPlatformPool::InitPool() {
    for (int i = 0; i < _poolSize; ++i) {
        PetPlatform* platform = MakePlatform();
        if (!platform) return;
        platform->Owner().SetActive(false);
        _pool.emplace_back(platform);
    }
}

PetPlatform* PetPlatformPool::GetPlatform() {
    PetPlatform* platform = nullptr;
    // Entries that no longer resolve are dropped on the way. With 5 idle, a sixth request builds a
    // platform, and the pool holds 6 once all are returned.
    while (!_pool.empty() && !platform) {
        platform = _pool.front().Get();
        _pool.erase(_pool.begin());
    }
    if (!platform) platform = MakePlatform();
    if (platform) platform->Owner().SetActive(true);
    return platform;
}

void PetPlatformPool::PoolPlatform(PetPlatform* petPlatform) {
    if (!petPlatform) return;
    petPlatform->ResetRotation();
    petPlatform->RemoveCurrentPet();
    petPlatform->Owner().SetActive(false);
    _pool.emplace_back(petPlatform);
}

void PetPlatformPool::Describe(engine::TypeBuilder<PetPlatformPool>& t) {
    t.Field("_camera", &PetPlatformPool::_camera)
        .Field("_petPlatformPrefab", &PetPlatformPool::_petPlatformPrefab)
        .Field("_poolSize", &PetPlatformPool::_poolSize).Min(0);
}

}  // namespace game
