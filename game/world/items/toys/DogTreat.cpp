/*
 * Completes the whole treat within Use: the pet gains experience and food and the quests are told,
 * with removal left to the end because the earlier steps still read the treat's fields and item
 * data.
 */
#include "game/world/items/toys/DogTreat.h"

#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"
#include "game/progression/QuestManager.h"

namespace game {

void DogTreat::Use(Pet& pet) {
    ThrowableItem::Use(pet);
    pet.IncreaseExperience(static_cast<float>(_experienceValue));
    pet.UpdateHungry(static_cast<float>(_foodValue));
    QuestManager* quests = Quests();
    if (quests && ItemData()) quests->OnItemUsed(ItemData());
    RemoveAndDestroy();
}

void DogTreat::Describe(engine::TypeBuilder<DogTreat>& t) {
    t.Base<ThrowableItem>()
        .Field("_experienceValue", &DogTreat::_experienceValue).Min(0)
        .Field("_foodValue", &DogTreat::_foodValue).Min(0);
}

}  // namespace game
