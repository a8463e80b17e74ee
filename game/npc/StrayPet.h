#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "game/npc/EvadeTargets.h"
#include "game/pets/PetBase.h"

namespace game {

class Item;
class ItemData;
class LeashItem;
class NPCBase;
class Player;
class PoopsData;

// A stray dog of the streets: it flees from people, comes sniffing to a player who holds a treat
// or a bone and stands still, can be leashed and walked to the shelter for a reward, and poops.
// It is never saved; the shelter's capture times keep captured strays away for a while.
class StrayPet : public PetBase {
public:
    // Coins the shelter pays for it.
    int CaptureReward() const { return _captureReward; }
    bool IsInteractingWithPlayer() const { return _isInteractingWithPlayer; }
    bool IsEvadingPlayer() const { return _evadeTargets.IsEvadingPlayer(); }
    engine::GameObject* LastEvadeTarget() const { return _evadeTargets.LastEvadeTarget(); }
    // The leash that holds it, or null.
    LeashItem* CurrentLeashItem() const;

    // A tap: with a leash in hand and within leash range, leashes or lets go; otherwise nothing.
    void WorldInteract(Player& player) override;
    void StopWorldInteraction(Player& player) override;
    // The hand holds a leash and the player stands strictly closer than the leash range.
    bool IsLeashActionAvailable(const Player& player) const;
    // A leashed stray is let go; a standing one is put on this leash.
    void HandleLeashInHand(LeashItem& leash);
    // The player's hand-item channel: a dog food taken in hand nearby lures it.
    void PlayerTookInHand(Item* item);
    // Past its poop time and the world's poop cap not reached (at the cap a new time is drawn).
    bool IsPoopAvailable();
    // A small poop where it stands, when it may; then the next poop time.
    void Poop();

    // From its trigger router.
    void OnPlayerEntered(Player& player);
    void OnPlayerExited(Player& player);
    void OnResidentEntered(NPCBase& resident);
    void OnResidentExited(NPCBase& resident);

    void OnDisable() override;

    static void Describe(engine::TypeBuilder<StrayPet>& t);

protected:
    void Begin() override;
    void Tick() override;
    void InitBehaviourTreeValues() override;
    void UpdateMovementSpeed() override { _movementSpeed = _speed; }
    void UpdateValues() override {}
    void OnSlope() override {}

private:
    bool IsFood(const Item* item) const;
    bool HoldsFood(const Player& player) const;
    bool HasMoved(const Player& player) const;
    void StartLure(Player& player);
    void EndLure(Player& player);
    // The lured stray waits for the player to stand still with food; a lured one watches for
    // that to stop.
    void UpdateLure();
    void AddEvadeTarget(engine::GameObject& target, bool isPlayer);
    void RemoveEvadeTarget(const engine::GameObject& target, bool isPlayer);
    void SetLeashedVariable(bool leashed) const;
    void SetSniffing(bool sniffing) const;
    void DrawNextPoopTime();

    float _speed = 4.0f;
    float _playerInteractionDistance = 6.0f;
    float _leashDistance = 5.0f;
    float _interactWithPlayerDelay = 0.5f;
    ItemData* _treatItemData = nullptr;
    ItemData* _boneItemData = nullptr;
    PoopsData* _poopsData = nullptr;
    int _captureReward = 500;
    EvadeTargets _evadeTargets;
    float _currentInteractDelay = 0.0f;
    bool _isInteractingWithPlayer = false;
    engine::Ref<Player> _interactPlayer;
    engine::Vector3 _lastPlayerPosition;
    engine::Ref<LeashItem> _currentLeashItem;
    float _nextPoopTime = 0.0f;
};

}  // namespace game
