/*
 * Lets a tree keep an item reference under a second variable: OnUpdate reads _itemValue and writes
 * _storeResult, and OnReset empties both.
 */
#pragma once

#include "engine/bt/Task.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/pets/behaviour/SharedVariables.h"

namespace game {

// Copies one item variable into another.
class SetItem : public engine::Action {
public:
    static void Describe(engine::TypeBuilder<SetItem>& t);

    engine::TaskStatus OnUpdate() override;
    void OnReset() override;

private:
    SharedItem _itemValue;
    SharedItem _storeResult;
};

}  // namespace game
