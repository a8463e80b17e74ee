#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

class Hamster;
class HamsterCage;
class Pet;

// A part of a hamster cage that the hamster inside walks to and uses: the wheel, the bottle or
// the exit. One hamster uses a part at a time.
class HamsterCageItem : public engine::Component {
public:
    game::HamsterCage* HamsterCage() const { return _hamsterCage.Get(); }
    engine::GameObject* UsePointPuppy() const { return _usePointPuppy.Get(); }
    engine::GameObject* UsePointAdult() const { return _usePointAdult.Get(); }
    Hamster* CurrentHamster() const;
    bool InUse() const { return _inUse; }

    virtual bool CanUse() const { return !_inUse; }
    virtual void Use(Hamster& hamster);
    virtual void CancelUse(Hamster& hamster);
    // Where the pet stands to use the part: the puppy's or the adult's point (the part itself
    // when the point is not authored).
    engine::Vector3 GetDestinationPoint(const Pet& pet) const;

    static void Describe(engine::TypeBuilder<HamsterCageItem>& t);

protected:
    engine::Transform* UsePoint(const Pet& pet) const;

private:
    engine::Ref<game::HamsterCage> _hamsterCage;
    engine::Ref<engine::GameObject> _usePointPuppy;
    engine::Ref<engine::GameObject> _usePointAdult;
    engine::Ref<Hamster> _currentHamster;
    bool _inUse = false;
};

}  // namespace game
