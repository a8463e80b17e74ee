#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilderFwd.h"

#include <string>
#include <vector>

namespace game {

class PetAction;

// Every trick by GUID, for the screens that show a trick named in a quest.
class PetActionReferenceHolder : public engine::Asset {
public:
    // The trick listed under the GUID, or null.
    const PetAction* GetItemDataReference(const std::string& guid) const;

    void Validate(engine::LoadContext& ctx) override;

    static void Describe(engine::TypeBuilder<PetActionReferenceHolder>& t);

private:
    std::vector<PetAction*> _petActionList;
    std::vector<std::string> _guidList;
};

}  // namespace game
