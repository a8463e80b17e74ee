#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <vector>

namespace game {

class Cat;
class LaserPointer;

// The laser dot: cats that come onto it chase it and gain experience while they stay. A cat
// counts once per chase, however many of its colliders touch the dot.
class LaserPointerTarget : public engine::Component {
public:
    // The cats on the dot, in the order they came.
    std::vector<Cat*> CurrentCats() const;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;
    // Every cat on the dot lets it go.
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<LaserPointerTarget>& t);

private:
    struct CatOnDot {
        engine::Ref<Cat> cat;
        int touchingColliders = 0;
    };
    CatOnDot* Find(const Cat& cat);

    engine::Ref<LaserPointer> _laserPointer;
    std::vector<CatOnDot> _currentCats;
};

}  // namespace game
