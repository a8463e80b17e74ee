#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/core/PetSave.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Template;
}

namespace game {

class ItemData;
class ItemDataReferenceHolder;
class LevelConfig;
class Pet;
class PetItem;

// The pet registry on the hub: the pet slots and their saved records. A slot holds a weak
// handle to its live pet, so outside the world scene every slot reads as empty and only the
// records count there. Loading the records creates the world's pets.
class PetController : public engine::Component {
public:
    // Experience of a newly adopted pet while the developer flag is set.
    static constexpr float ADULT_SPAWN_EXPERIENCE = 500.0f;

    // The live pet of every slot, in slot order; null for an empty slot (or outside the world).
    std::vector<Pet*> Pets() const;
    int SlotCount() const { return static_cast<int>(_pets.size()); }
    Pet* PetAt(int index) const;

    // One record per pet slot, in slot order; an empty record is an empty slot.
    std::vector<PetSave>& SavedPets() { return _savedPets; }
    const std::vector<PetSave>& SavedPets() const { return _savedPets; }
    const std::vector<PetSave>& SavedPetRecords() const { return _savedPets; }
    // The loader: clears the slots, then spawns the pet of every record into its slot.
    void SetSavedPets(const std::vector<PetSave>& records);

    // Creates a pet from its record into the next slot; a GUID that names no pet leaves the slot
    // empty and keeps the record, so the next rebuild writes it back unchanged.
    void SpawnPet(const PetSave& record);
    // Creates a newly adopted pet before the player into slot `index` (an empty slot or the next
    // new one); refused, with a warning, for an occupied slot or an index past the next one.
    Pet* SpawnPet(int index, const engine::Template* petPrefab, const std::string& petName);
    void SpawnAdult(bool isSpawnAdult) { _isSpawnAdult = isSpawnAdult; }
    // One more empty slot. Outside the world scene, where only the records count, an empty
    // record is added with it, so a slot bought there reaches the save file.
    void AddSlot();
    // Outside the world scene: a newly adopted pet goes straight into the record of slot `index`
    // (an empty one or the next new one), to be spawned at the next arrival in the world; refused,
    // with a warning, for an occupied record or an index past the next one.
    bool RecordPet(int index, const PetSave& record);
    // Rebuilds the records from the slots (world scene only).
    void UpdateSavedPets();
    // Empties record `index` (the shelter); the live slots are untouched.
    void DeletePet(int index);
    const ItemData* GetPetItemData(const PetSave& record) const;
    // The definition's template object, made once and kept inactive on the hub; null for an
    // unknown GUID or a definition whose template is not a pet item.
    PetItem* GetPetItemByGUID(const std::string& guid);
    int GetPetLoyaltyLevel(float experience) const;
    // Lets the tree of every live pet run (the tutorial is done).
    void EnableBehaviours() const;

    static void Describe(engine::TypeBuilder<PetController>& t);

private:
    Pet* CreatePet(const engine::Template& petPrefab, const PetSave* record);
    engine::Transform* PetItemHolder();

    ItemDataReferenceHolder* _itemDataReferenceHolder = nullptr;
    LevelConfig* _levelConfig = nullptr;
    std::vector<engine::Ref<Pet>> _pets;
    bool _isSpawnAdult = false;
    std::vector<PetSave> _savedPets;
    // Per slot, the record of a pet the content no longer knows: written back as it was.
    std::vector<PetSave> _unknownRecords;
    engine::Ref<engine::GameObject> _petItemHolder;
    std::map<std::string, engine::Ref<PetItem>> _petItems;
};

}  // namespace game
