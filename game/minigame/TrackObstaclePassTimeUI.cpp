/*
 * Writes an obstacle's title and time into a row, skipping a text that is not set.
 */
#include "game/minigame/TrackObstaclePassTimeUI.h"

#include "engine/content/TypeBuilder.h"
#include "game/minigame/TrackText.h"
#include "game/minigame/TrackTimeFormat.h"

namespace game {

void TrackObstaclePassTimeUI::SetTitle(const std::string& title) const { ShowTrackText(_obstacleTitle, title); }
// Zero is formatted like any other time and reads 00:00:00; only ResetTime brings back the dashes.
void TrackObstaclePassTimeUI::SetTime(float seconds) const { ShowTrackText(_obstacleTime, FormatTrackTime(seconds)); }
void TrackObstaclePassTimeUI::ResetTime() const { ShowTrackText(_obstacleTime, NO_TRACK_TIME); }

void TrackObstaclePassTimeUI::Describe(engine::TypeBuilder<TrackObstaclePassTimeUI>& t) {
    t.Field("_obstacleTitle", &TrackObstaclePassTimeUI::_obstacleTitle)
        .Field("_obstacleTime", &TrackObstaclePassTimeUI::_obstacleTime);
}

}  // namespace game
