/*
 * Handles the shop keeper's contact with the player and feeds its behaviour tree and animator.
 * Start hooks the start of the tree, and the hook then writes the counter waypoints and shop
 * bounds into it. Update turns the change in position into a speed for the animator. A tap greets,
 * opens one of two menus and sets IsInteracting in the tree; StopWorldInteraction clears it again.
 */
#include "game/npc/VendorNPC.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioClipHolder.h"
#include "game/core/audio/SoundClip.h"
#include "game/progression/TutorialManager.h"
#include "game/world/Player.h"
#include "game/world/doors/ShopUIController.h"

namespace game {
namespace {

const int SPEED_PARAMETER = engine::Animator::StringToHash("Speed");

// A missing manager or tutorial counts as no reward step, so the ordinary vendor menu opens.
bool IsVendorRewardStep() {
    const GameManager* hub = GameManager::Instance();
    const TutorialManager* tutorial = hub ? hub->TutorialManager() : nullptr;
    return tutorial && tutorial->IsVendorRewardAction();
}

}  // namespace

void VendorNPC::Start() {
    // Without this the first Update would count the way from the meter's initial position as one
    // frame's walk.
    _walkingSpeed.Reset(GetTransform().Position());
    _treeStart.Listen(_behaviorTree.Get(), [this](engine::BehaviorTree& started) { OnBehaviorStart(started); });
}

// The listener captures this, so it must not outlive the vendor.
void VendorNPC::OnDestroy() { _treeStart.Stop(); }

void VendorNPC::OnBehaviorStart(engine::BehaviorTree& tree) {
    tree.SetVariableValue("CounterWaypoint", _counterWaypooint);
    tree.SetVariableValue("ShopBoundCenter", _shopBoundCenter);
    tree.SetVariableValue("ShopBoundSize", _shopBoundSize);
    // Looked up once per tree start: with no player at that moment, PlayerTransform is not
    // written.
    if (Player* player = Player::Instance()) tree.SetVariableValue("PlayerTransform", &player->GetTransform());
}

void VendorNPC::Update() {
    // Measure keeps this position as the start of the next measurement, so call it once per frame.
    _actualSpeed = _walkingSpeed.Measure(GetTransform().Position(), engine::Runtime::Get().GetTime().DeltaTime());
    if (engine::Animator* animator = _animator.Get()) animator->SetFloat(SPEED_PARAMETER, _actualSpeed);
}

void VendorNPC::WorldInteract(Player&) {
    PlayGreeting();
    if (ShopUIController* shop = _shopUIController.Get()) {
        if (IsVendorRewardStep()) {
            shop->ShowTutorialRewardMenu();
        } else {
            shop->ShowVendorMenu(true);
        }
    }
    // Set whether or not a shop was found to open.
    SetInteracting(true);
}

void VendorNPC::StopWorldInteraction(Player&) { SetInteracting(false); }

void VendorNPC::PlayGreeting() const {
    const AudioClipData* clip = _vendorAudioClipHolder ? _vendorAudioClipHolder->GetRandomAudioClip() : nullptr;
    engine::AudioSource* source = _audioSource.Get();
    // A missing source or clip only makes the greeting silent; the menu still opens.
    if (source && clip && clip->AudioClip) source->PlayOneShot(clip->AudioClip->Clip(), clip->Volume);
}

void VendorNPC::SetInteracting(bool isInteracting) const {
    if (engine::BehaviorTree* tree = _behaviorTree.Get()) tree->SetVariableValue("IsInteracting", isInteracting);
}

void VendorNPC::Describe(engine::TypeBuilder<VendorNPC>& t) {
    t.Field("_animator", &VendorNPC::_animator)
        .Field("_audioSource", &VendorNPC::_audioSource)
        .Field("_vendorAudioClipHolder", &VendorNPC::_vendorAudioClipHolder)
        .Field("_shopUIController", &VendorNPC::_shopUIController)
        .Field("_behaviorTree", &VendorNPC::_behaviorTree)
        .Field("_shopBoundCenter", &VendorNPC::_shopBoundCenter)
        .Field("_shopBoundSize", &VendorNPC::_shopBoundSize)
        .Field("_counterWaypooint", &VendorNPC::_counterWaypooint);
}

}  // namespace game
