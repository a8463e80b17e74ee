/*
 * Registers the core's component and data types with the engine in one call, each under a string
 * equal to its class name.
 */
#include "game/core/CoreRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"
#include "game/core/ShopSceneManager.h"
#include "game/core/WorldSceneManager.h"
#include "game/core/audio/AudioClipHolder.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/NPCAudioController.h"
#include "game/core/audio/SoundClip.h"
#include "game/core/events/BoolEvent.h"
#include "game/core/events/ClipHolderEvent.h"
#include "game/core/events/DogEvent.h"
#include "game/core/events/GameEvent.h"
#include "game/core/events/ItemEvent.h"
#include "game/core/localisation/LocalizeMaterialData.h"
#include "game/core/localisation/MaterialLocalization.h"

namespace game {

// The template argument picks the class and the string is the name it is registered under. The two
// are not tied together, so renaming a class leaves its registered name as it was, and a copied
// line needs both parts changed.
void RegisterCore() {
    engine::RegisterType<GameManager>("GameManager");
    engine::RegisterType<LoadingManager>("LoadingManager");
    engine::RegisterType<ShopSceneManager>("ShopSceneManager");
    engine::RegisterType<WorldSceneManager>("WorldSceneManager");
    engine::RegisterType<AudioClipHolder>("AudioClipHolder");
    engine::RegisterType<AudioManager>("AudioManager");
    engine::RegisterType<NPCAudioController>("NPCAudioController");
    engine::RegisterType<SoundClip>("SoundClip");
    // Event types are registered in pairs with their listeners. The listeners have no include of
    // their own above and come in through the other headers, so a new channel needs one include
    // but two lines here.
    engine::RegisterType<GameEvent>("GameEvent");
    engine::RegisterType<GameEventListener>("GameEventListener");
    engine::RegisterType<BoolEvent>("BoolEvent");
    engine::RegisterType<BoolEventListener>("BoolEventListener");
    engine::RegisterType<ClipHolderEvent>("ClipHolderEvent");
    engine::RegisterType<ClipHolderEventListener>("ClipHolderEventListener");
    engine::RegisterType<DogEvent>("DogEvent");
    engine::RegisterType<DogEventListener>("DogEventListener");
    engine::RegisterType<ItemEvent>("ItemEvent");
    engine::RegisterType<ItemEventListener>("ItemEventListener");
    engine::RegisterType<LocalizeMaterialData>("LocalizeMaterialData");
    engine::RegisterType<MaterialLocalization>("MaterialLocalization");
}

}  // namespace game
