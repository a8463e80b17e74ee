/*
 * Turns saved records into live pets and back. _pets and _unknownRecords both have one entry per
 * slot, so code that grows one must grow the other, while _savedPets is the list of records.
 * SetSavedPets loads by calling SpawnPet for each filled record, and UpdateSavedPets rebuilds the
 * records from the slots. Both SpawnPet forms create the object through CreatePet, which puts it
 * under the hub's pet container; without a hub no pet is made.
 */
#include "game/pets/PetController.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/pets/LevelConfig.h"
#include "game/pets/Pet.h"
#include "game/world/Player.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/ItemDataReferenceHolder.h"
#include "game/world/items/PetItem.h"
#include "platform/log/Log.h"

#include <cmath>

namespace game {
namespace {

constexpr float ADOPT_DISTANCE = 0.4f;

bool IsFinite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

engine::Transform* PetsContainer() {
    const GameManager* hub = GameManager::Instance();
    return hub ? hub->PetsContainer() : nullptr;
}

// Where a newly adopted pet appears: just before the player.
engine::Vector3 AdoptPosition() {
    const Player* player = Player::Instance();
    if (!player) return {};
    const engine::Transform& transform = player->GetTransform();
    return transform.Position() + transform.Forward() * ADOPT_DISTANCE;
}

// A saved value that is not a number counts as unreadable: the template's own value stays.
void SetIfFinite(float value, Pet& pet, void (PetBase::*set)(float)) {
    if (std::isfinite(value)) (pet.*set)(value);
}

}  // namespace

std::vector<Pet*> PetController::Pets() const {
    std::vector<Pet*> pets;
    pets.reserve(_pets.size());
    for (const engine::Ref<Pet>& pet : _pets) pets.push_back(pet.Get());
    return pets;
}

Pet* PetController::PetAt(int index) const {
    return index >= 0 && index < SlotCount() ? _pets[static_cast<size_t>(index)].Get() : nullptr;
}

void PetController::SetSavedPets(const std::vector<PetSave>& records) {
    _pets.clear();
    _unknownRecords.clear();
    for (const PetSave& record : records) {
        if (record.IsEmpty()) {
            _pets.emplace_back();
            _unknownRecords.emplace_back();
        } else {
            // Adds one slot even when no pet can be made, so slot indices keep matching record
            // indices.
            SpawnPet(record);
        }
    }
    _savedPets = records;
}

void PetController::SpawnPet(const PetSave& record) {
    PetItem* item = GetPetItemByGUID(record.ItemGuid);
    Pet* pet = item && item->PetPrefab() ? CreatePet(*item->PetPrefab(), &record) : nullptr;
    _pets.emplace_back(pet);
    // Holds the record only when the spawn failed, so UpdateSavedPets has something to write for
    // the empty slot.
    _unknownRecords.push_back(pet ? PetSave() : record);
    if (!pet) {
        platform::Log::Warning("No pet for saved GUID " + record.ItemGuid + "; its slot stays empty and keeps the record");
        return;
    }
    SetIfFinite(record.Experience, *pet, &PetBase::SetExperience);
    SetIfFinite(record.Energy, *pet, &PetBase::SetEnergy);
    SetIfFinite(record.Food, *pet, &PetBase::SetFood);
    pet->SetPetName(record.PetName);
    pet->SetColorVariation(record.ColorVariation);
    if (!record.CountdownSaves.empty()) pet->SetSav_CountdownSave(record.CountdownSaves);
    // Comes last, so the pet already has its saved values, name and colour when it is told it was
    // loaded.
    pet->SpawnedOnLoad();
}

Pet* PetController::SpawnPet(int index, const engine::Template* petPrefab, const std::string& petName) {
    // An index equal to SlotCount() is allowed and appends: with 2 slots, 0 to 2 pass this check
    // and 3 is refused.
    if (!petPrefab || index < 0 || index > SlotCount()) {
        platform::Log::Warning("Cannot adopt a pet into slot " + std::to_string(index));
        return nullptr;
    }
    if (PetAt(index)) {
        // Replacing would leave the live pet in the world with no slot and no record.
        platform::Log::Warning("Pet slot " + std::to_string(index) + " already holds a pet; the adoption is refused");
        return nullptr;
    }
    Pet* pet = CreatePet(*petPrefab, nullptr);
    if (!pet) return nullptr;
    pet->SetPetName(petName);
    if (index < SlotCount()) {
        _pets[static_cast<size_t>(index)] = engine::Ref<Pet>(pet);
        // The slot now has a live pet whose own save takes over, so any record kept for it is
        // dropped.
        _unknownRecords[static_cast<size_t>(index)] = PetSave();
    } else {
        _pets.emplace_back(pet);
        _unknownRecords.emplace_back();
    }
    if (_isSpawnAdult) pet->SetExperience(ADULT_SPAWN_EXPERIENCE);
    return pet;
}

void PetController::AddSlot() {
    _pets.emplace_back();
    _unknownRecords.emplace_back();
    const GameManager* hub = GameManager::Instance();
    // In the world no record is added here; the next UpdateSavedPets writes one for the new slot.
    if (!hub || !hub->WorldSceneManager()) _savedPets.emplace_back();
}

// Works on the records alone, so the slots do not change until SetSavedPets runs. With 3 records,
// index 3 appends, index 1 is accepted only if its record is empty, and 4 is refused. An empty
// record is refused too.
bool PetController::RecordPet(int index, const PetSave& record) {
    const int count = static_cast<int>(_savedPets.size());
    const bool occupied = index >= 0 && index < count && !_savedPets[static_cast<size_t>(index)].IsEmpty();
    if (index < 0 || index > count || occupied || record.IsEmpty()) {
        platform::Log::Warning("Cannot record a pet for slot " + std::to_string(index));
        return false;
    }
    if (index == count) {
        _savedPets.push_back(record);
    } else {
        _savedPets[static_cast<size_t>(index)] = record;
    }
    return true;
}

Pet* PetController::CreatePet(const engine::Template& petPrefab, const PetSave* record) {
    engine::Transform* container = PetsContainer();
    if (!container) return nullptr;
    engine::Vector3 position = AdoptPosition();
    engine::Quaternion rotation = engine::Quaternion::Identity();
    // Position and rotation are taken from the record together; if one coordinate is not finite,
    // the pet appears before the player, unrotated.
    if (record && IsFinite(record->TransformSave.Position)) {
        position = record->TransformSave.Position;
        rotation = record->TransformSave.Rotation;
    }
    engine::GameObject* object = engine::Instantiate(petPrefab, position, rotation, container);
    Pet* pet = object ? object->GetComponent<Pet>() : nullptr;
    // An object without a Pet component could not be held by a slot, so it is destroyed instead of
    // being left in the world.
    if (object && !pet) {
        platform::Log::Error("Pet template " + petPrefab.Path() + " has no pet on its root");
        engine::Runtime::Get().Destroy(*object);
    }
    return pet;
}

// Outside the world the handles read null, so running this there would replace the records of real
// pets with the empty entries of _unknownRecords.
void PetController::UpdateSavedPets() {
    std::vector<PetSave> records;
    records.reserve(_pets.size());
    for (size_t i = 0; i < _pets.size(); ++i) {
        const Pet* pet = _pets[i].Get();
        records.push_back(pet ? pet->ToPetSave() : _unknownRecords[i]);
    }
    _savedPets = std::move(records);
}

// Blanks the record instead of erasing it, so later pets keep their indices. While the live pet is
// still in its slot, the next UpdateSavedPets writes its record again.
void PetController::DeletePet(int index) {
    if (index >= 0 && static_cast<size_t>(index) < _savedPets.size()) _savedPets[static_cast<size_t>(index)] = PetSave();
}

const ItemData* PetController::GetPetItemData(const PetSave& record) const {
    return _itemDataReferenceHolder ? _itemDataReferenceHolder->GetItemDataReference(record.ItemGuid) : nullptr;
}

// The handles in the cache are weak, so an entry whose item is gone counts as a miss and is made
// anew.
PetItem* PetController::GetPetItemByGUID(const std::string& guid) {
    if (auto cached = _petItems.find(guid); cached != _petItems.end() && cached->second.Get()) {
        return cached->second.Get();
    }
    const ItemData* data = _itemDataReferenceHolder ? _itemDataReferenceHolder->GetItemDataReference(guid) : nullptr;
    // The holder is only fetched when there is a prefab to put in it, so an unknown GUID creates
    // no object.
    engine::Transform* holder = data && data->ItemPrefab() ? PetItemHolder() : nullptr;
    if (!holder) return nullptr;
    engine::GameObject* object = engine::Instantiate(*data->ItemPrefab(), holder);
    PetItem* item = object ? object->GetComponent<PetItem>() : nullptr;
    if (object && !item) engine::Runtime::Get().Destroy(*object);
    _petItems[guid] = engine::Ref<PetItem>(item);
    return item;
}

engine::Transform* PetController::PetItemHolder() {
    if (engine::GameObject* holder = _petItemHolder.Get()) return &holder->GetTransform();
    engine::GameObject& holder = engine::Runtime::Get().CreateObject("PetItemTemplates");
    holder.GetTransform().SetParent(&GetTransform());
    // Switched off before it is returned, so templates are created under an inactive parent.
    holder.SetActive(false);
    _petItemHolder = engine::Ref<engine::GameObject>(&holder);
    return &holder.GetTransform();
}

int PetController::GetPetLoyaltyLevel(float experience) const {
    return _levelConfig ? _levelConfig->GetCurrentLevel(experience) : 0;
}

void PetController::EnableBehaviours() const {
    for (Pet* pet : Pets()) {
        if (engine::BehaviorTree* tree = pet ? pet->BehaviorTree() : nullptr) tree->EnableBehavior();
    }
}

// SpawnPet is overloaded, so the cast selects the form that takes a slot index.
void PetController::Describe(engine::TypeBuilder<PetController>& t) {
    t.Field("_itemDataReferenceHolder", &PetController::_itemDataReferenceHolder)
        .Field("_levelConfig", &PetController::_levelConfig)
        .Field("_isSpawnAdult", &PetController::_isSpawnAdult)
        .Method("SpawnPet", static_cast<Pet* (PetController::*)(int, const engine::Template*, const std::string&)>(&PetController::SpawnPet))
        .Method("SpawnAdult", &PetController::SpawnAdult);
}

}  // namespace game
