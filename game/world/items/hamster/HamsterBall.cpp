/*
 * Carries a ball along with the hamster inside it: the hamster leads, and on each frame the ball
 * is placed at its position plus an offset and turned by the distance travelled. Use sets up the
 * hamster, the parent and the starting position that this rolling depends on. Cancelling only
 * clears the hamster, which stops the updates and leaves the ball where it lies.
 */
#include "game/world/items/hamster/HamsterBall.h"

#include "engine/content/TypeBuilder.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/pets/Pet.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/ItemController.h"

namespace game {

void HamsterBall::Use(Pet& pet) {
    _currentHamster = engine::Ref<Pet>(&pet);
    if (InventoryController* inventory = Inventory()) inventory->RemoveItem(*this);
    AddItem();
    // Out of the player's hand, which outlives the world: the rolling ball belongs to the world
    // scene, goes with it when it unloads and comes back once, from the saved player items.
    const GameManager* hub = GameManager::Instance();
    if (engine::Transform* items = hub ? hub->ItemsContainer() : nullptr) GetTransform().SetParent(items, true);
    Owner().SetActive(true);
    engine::Transform& ball = GetTransform();
    // Starting at the same offset that Update applies keeps the ball from jumping on its first
    // frame.
    ball.SetPosition(pet.GetTransform().Position() + _offset);
    ball.SetRotation(engine::Quaternion::Identity());
    // Without this, the first Update would measure the distance from wherever the ball was last
    // used and spin it by that much.
    _previousPosition = ball.Position();
}

void HamsterBall::CancelUse(Pet&) { _currentHamster = {}; }

Pet* HamsterBall::CurrentHamster() const { return _currentHamster.Get(); }

void HamsterBall::AddItem() {
    if (ItemController* registry = Registry()) registry->AddPlayerItem(*this);
}

void HamsterBall::RemoveItem() {
    if (ItemController* registry = Registry()) registry->RemovePlayerItem(*this);
}

void HamsterBall::Update() {
    Pet* hamster = _currentHamster.Get();
    // An empty reference ends both the following and the experience gain.
    if (!hamster) return;
    engine::Transform& ball = GetTransform();
    const engine::Vector3 position = ball.Position();
    // The position is read before the ball is moved below, so this is the distance of the previous
    // frame's move and the roll trails the hamster by one frame. A move of 0.2 at a rotation speed
    // of 90 gives an angle of 18.
    const float rolled = (position - _previousPosition).Magnitude() * _rotationSpeed;
    _previousPosition = position;
    const engine::Quaternion roll = engine::Quaternion::AngleAxis(rolled, hamster->GetTransform().Right());
    // The new roll stands on the left so that it turns about the hamster's sideways axis in world
    // space; on the right, it would turn about an axis that tumbles with the ball.
    ball.SetPositionAndRotation(hamster->GetTransform().Position() + _offset, roll * ball.Rotation());
    // Experience depends on time spent inside, not on distance, so a hamster standing still gains
    // it too.
    hamster->IncreaseExperience(_experience * engine::Runtime::Get().GetTime().DeltaTime());
}

void HamsterBall::Describe(engine::TypeBuilder<HamsterBall>& t) {
    t.Base<Item>()
        .Field("_experience", &HamsterBall::_experience).Min(0)
        .Field("_offset", &HamsterBall::_offset)
        .Field("_rotationSpeed", &HamsterBall::_rotationSpeed);
}

}  // namespace game
