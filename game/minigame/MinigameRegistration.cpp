/*
 * Registers the agility track's component types with the engine in a single call, each under a
 * string equal to its class name. RegisterMinigame keeps no state and returns nothing, so its
 * effect lies wholly in the engine's type registration.
 */
#include "game/minigame/MinigameRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "game/minigame/MiniGamePanel.h"
#include "game/minigame/MiniGamePetPageUI.h"
#include "game/minigame/ObstacleCameraPosition.h"
#include "game/minigame/SeesawTrackObstacle.h"
#include "game/minigame/TireJumpTrackObstacle.h"
#include "game/minigame/TrackCamera.h"
#include "game/minigame/TrackEndPanel.h"
#include "game/minigame/TrackManager.h"
#include "game/minigame/TrackObstacle.h"
#include "game/minigame/TrackObstacleFinalScoreUI.h"
#include "game/minigame/TrackObstaclePassTimeUI.h"
#include "game/minigame/TrackPet.h"
#include "game/minigame/TrackRuntimePanel.h"
#include "game/minigame/TrackStartPanel.h"
#include "game/minigame/TrackUIController.h"
#include "game/minigame/TrackWaypoint.h"

namespace game {

// The name string is written out separately from the template argument, so renaming a class leaves
// its registered name as it was until the string is edited too.
void RegisterMinigame() {
    engine::RegisterType<MiniGamePanel>("MiniGamePanel");
    engine::RegisterType<MiniGamePetPageUI>("MiniGamePetPageUI");
    engine::RegisterType<ObstacleCameraPosition>("ObstacleCameraPosition");
    // TrackObstacle comes before SeesawTrackObstacle and TireJumpTrackObstacle, whose Describe
    // methods name it as their base; a new obstacle kind belongs below it as well.
    engine::RegisterType<TrackObstacle>("TrackObstacle");
    engine::RegisterType<SeesawTrackObstacle>("SeesawTrackObstacle");
    engine::RegisterType<TireJumpTrackObstacle>("TireJumpTrackObstacle");
    engine::RegisterType<TrackCamera>("TrackCamera");
    engine::RegisterType<TrackEndPanel>("TrackEndPanel");
    engine::RegisterType<TrackManager>("TrackManager");
    engine::RegisterType<TrackObstacleFinalScoreUI>("TrackObstacleFinalScoreUI");
    engine::RegisterType<TrackObstaclePassTimeUI>("TrackObstaclePassTimeUI");
    engine::RegisterType<TrackPet>("TrackPet");
    engine::RegisterType<TrackRuntimePanel>("TrackRuntimePanel");
    engine::RegisterType<TrackStartPanel>("TrackStartPanel");
    engine::RegisterType<TrackUIController>("TrackUIController");
    engine::RegisterType<TrackWaypoint>("TrackWaypoint");
}

}  // namespace game
