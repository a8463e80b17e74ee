#include "game/pets/tricks/PetActionReferenceHolder.h"

#include "engine/content/LoadContext.h"
#include "engine/content/TypeBuilder.h"
#include "game/pets/tricks/PetAction.h"

#include <algorithm>

namespace game {

const PetAction* PetActionReferenceHolder::GetItemDataReference(const std::string& guid) const {
    const auto found = std::find(_guidList.begin(), _guidList.end(), guid);
    if (found == _guidList.end()) return nullptr;
    return _petActionList[static_cast<size_t>(found - _guidList.begin())];
}

void PetActionReferenceHolder::Validate(engine::LoadContext& ctx) {
    // The lists are read side by side; a GUID without its trick would answer past the end.
    if (_petActionList.size() != _guidList.size()) ctx.Fail("_petActionList and _guidList must have the same length");
}

void PetActionReferenceHolder::Describe(engine::TypeBuilder<PetActionReferenceHolder>& t) {
    t.Field("_petActionList", &PetActionReferenceHolder::_petActionList)
        .Field("_guidList", &PetActionReferenceHolder::_guidList);
}

}  // namespace game
