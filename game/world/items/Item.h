#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/core/ItemDataSave.h"
#include "game/world/IInteractable.h"
#include "game/world/items/PetType.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Collider;
class MeshRenderer;
}

namespace game {

class InventoryController;
class ItemAction;
class ItemController;
class ItemData;
class Pet;
class QuestManager;
class TutorialManager;

// The base of every world item: a component that knows its definition, its amount or time, its
// colour variant, how a pet approaches it, and how it enters and leaves the inventory and the
// world-item registry. Its virtual operations are what pets, the inventory, the menus, placement
// and the registry rely on; the item families override some of them, calling the base where they
// extend it. An item lies in the world (registered, free), is used by a pet (in use, untappable),
// or is kept in the inventory (inactive, under the inventory's holder).
class Item : public engine::Component, public IInteractable {
public:
    enum class UseType { None = 0, Distance = 1, Point = 2 };
    enum class AmountTypeEnum { NONE = 0, COUNT = 1, TIME = 2 };
    // Told after every change of the current amount; the widget showing the item sets it.
    using OnAmountChanged = std::function<void(Item& item)>;

    // Use distance of a pet that is neither approaching by distance nor at a point.
    static constexpr float POINT_USE_DISTANCE = 0.1f;

    engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    engine::GameObject& GetGameObject() const override { return Owner(); }

    // Free for a pet to use (pet searches ask this).
    virtual bool CanUse() const { return !_inUse; }
    // A tap opens the radial item menu; the item stays the interaction object.
    void WorldInteract(Player& player) override;
    // Closes the item menu.
    void StopWorldInteraction(Player& player) override;
    // A pet starts using the item: in use, untappable.
    virtual void Use(Pet& pet);
    // The pet stops: free and tappable again.
    virtual void CancelUse(Pet& pet);
    // The player starts or stops using the item; nothing for most kinds.
    virtual void Use(Player&) {}
    virtual void CancelUse(Player&) {}
    // Into the inventory from the world: in use, hidden, the player's interaction ended, unregistered.
    virtual void Pickup(Player& player);
    // Into the world: free, tappable, registered by its class.
    virtual void PlaceDown();
    // Into the world from a saved record: as PlaceDown, without what only the player's placing does.
    virtual void PlaceSaved() { PlaceDown(); }
    // Registers the item in its class's table of the world-item registry.
    virtual void AddItem() = 0;
    // Removes it from that table.
    virtual void RemoveItem() = 0;
    // Into the inventory (purchases, rewards).
    virtual void AddToInventory();
    // Untappable, inactive, under the inventory's holder.
    virtual void HideInInventory();
    // "current/maximal", e.g. "3/5".
    virtual std::string GetAmountTitle() const;
    // What the radial item menu offers: the definition's item actions.
    virtual std::vector<ItemAction*> GetAvailableActions() const;

    const game::ItemData* ItemData() const { return _itemData; }
    game::PetType PetType() const { return _petType; }
    AmountTypeEnum AmountType() const { return _amountType; }
    int MaxAmount() const { return _maxAmount; }
    int CurrentAmount() const { return _currentAmount; }
    // Stores the amount, then tells the subscribed widget (also when the value is unchanged).
    void SetCurrentAmount(int amount);
    // Seconds left (or running) of a timed item.
    float CurrentTime() const { return _currentTime; }
    void SetCurrentTime(float seconds) { _currentTime = seconds; }
    int ColorVariation() const { return _colorVariation; }
    // Switches to a variant of the definition; one the definition does not list (an old record)
    // becomes the first, the authored look. A variant after the first puts its texture on the
    // renderer's own material; the first leaves the material as it is.
    void SetColorVariation(int colorVariation);
    // Local rotation in the player's hand, Euler degrees.
    engine::Vector3 PlayerHandEulerRotation() const { return _playerHandEulerRotation; }
    UseType PetInteractionType() const { return _petInteractionType; }
    // Replaces the one subscriber; an empty function clears it.
    void SetOnAmountChangedCallback(OnAmountChanged callback) { _onAmountChangedCallback = std::move(callback); }

    // Where a pet walks to use the item: the puppy's or the adult's point for the Point type,
    // the item itself otherwise.
    engine::Vector3 GetDestinationPoint(bool isPuppy) const;
    // The puppy's or the adult's use point, whatever the type; null when not authored.
    engine::Transform* GetUsePoint(bool isPuppy) const;
    // How close a pet of that scale (its current scale, 0..1) comes: the use distance scaled for
    // the Distance type, POINT_USE_DISTANCE otherwise.
    float GetUseDistance(float petScale) const;

    // The saved form: definition GUID, variant, world pose, and the time of a TIME item or the
    // amount of a COUNT item (-1 for the other).
    ItemDataSave ToItemDataSave() const;

    // The interaction collider: the player's tap ray and pets' searches hit it.
    void SetColliderEnabled(bool enabled);

    static void Describe(engine::TypeBuilder<Item>& t);

protected:
    // The hub's world-item registry and inventory; null before the hub has woken.
    static ItemController* Registry();
    static InventoryController* Inventory();
    static QuestManager* Quests();
    static TutorialManager* Tutorial();
    // Scaled seconds of this frame.
    static float FrameTime();
    // Pours from a bag: as much as fits moves from source into this item (this item is told
    // first); an emptied source leaves the inventory and is destroyed. The portions moved.
    int RefillFrom(Item& source);
    // Tells the subscribed widget that the title changed, the amount staying.
    void RaiseAmountChanged();
    // Out of its registry table, then destroyed at the end of the frame; it reads as gone at once.
    void RemoveAndDestroy();

    bool _inUse = false;

private:
    engine::Ref<engine::MeshRenderer> _renderer;
    // What the player's tap ray and the pets' searches hit; switched off while in use or carried.
    engine::Ref<engine::Collider> _collider;
    game::ItemData* _itemData = nullptr;
    game::PetType _petType = game::PetType::NONE;
    AmountTypeEnum _amountType = AmountTypeEnum::NONE;
    int _currentAmount = 0;
    int _maxAmount = 5;
    float _currentTime = 0.0f;
    int _colorVariation = 0;
    engine::Vector3 _playerHandEulerRotation;
    UseType _petInteractionType = UseType::Distance;
    float _useDistance = 0.6f;
    engine::Ref<engine::GameObject> _usePointPuppy;
    engine::Ref<engine::GameObject> _usePointAdult;
    OnAmountChanged _onAmountChangedCallback;
};

// The item behind a handle, or null once it is gone or going (destroyed this frame), so an item
// used up in a pet's mouth or in the hand reads as empty at once.
Item* LiveItem(const engine::Ref<Item>& item);

}  // namespace game
