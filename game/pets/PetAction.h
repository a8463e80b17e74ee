#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilder.h"
#include "game/world/items/PetType.h"

#include <string>

namespace game {

// A trick performed on an owned pet. Quests and achievements know a trick by its GUID and by the
// species it belongs to.
class PetAction : public engine::Asset {
public:
    const std::string& GUID() const { return _guid; }
    const std::string& Title() const { return _title; }
    const std::string& Icon() const { return _icon; }
    game::PetType PetType() const { return _petType; }

    static void Describe(engine::TypeBuilder<PetAction>& t) {
        t.Field("_guid", &PetAction::_guid)
            .Field("_title", &PetAction::_title)
            .Field("_icon", &PetAction::_icon)
            .Field("_petType", &PetAction::_petType);
    }

private:
    std::string _guid;
    std::string _title;
    std::string _icon;
    game::PetType _petType = game::PetType::NONE;
};

}  // namespace game
