/*
 * Writes one result row: each setter passes a string to ShowTrackText, which skips a text the row
 * does not have. The setters share no state, so they can be called in any order.
 */
#include "game/minigame/TrackObstacleFinalScoreUI.h"

#include "engine/content/TypeBuilder.h"
#include "game/minigame/TrackText.h"
#include "game/minigame/TrackTimeFormat.h"

namespace game {

void TrackObstacleFinalScoreUI::SetTitle(const std::string& title) const { ShowTrackText(_obstacleTitle, title); }

void TrackObstacleFinalScoreUI::SetTime(float seconds) const {
    // Exactly zero stands for a time that does not count and shows the dashes; 75.25 reads
    // 01:15:25.
    ShowTrackText(_obstacleTime, seconds == 0.0f ? std::string(NO_TRACK_TIME) : FormatTrackTime(seconds));
}

void TrackObstacleFinalScoreUI::SetWaypoints(int passed, int total) const {
    ShowTrackText(_obstacleWaypoints, std::to_string(passed) + "/" + std::to_string(total));
}

void TrackObstacleFinalScoreUI::SetScore(int score) const { ShowTrackText(_obstacleScore, std::to_string(score)); }

void TrackObstacleFinalScoreUI::Describe(engine::TypeBuilder<TrackObstacleFinalScoreUI>& t) {
    t.Field("_obstacleTitle", &TrackObstacleFinalScoreUI::_obstacleTitle)
        .Field("_obstacleTime", &TrackObstacleFinalScoreUI::_obstacleTime)
        .Field("_obstacleWaypoints", &TrackObstacleFinalScoreUI::_obstacleWaypoints)
        .Field("_obstacleScore", &TrackObstacleFinalScoreUI::_obstacleScore);
}

}  // namespace game
