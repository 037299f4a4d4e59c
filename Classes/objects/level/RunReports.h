#pragma once

class LevelScene;

/// What the analytics services hear of a run.
namespace RunReports {

/// Says what the menus were offering when the player chose to play instead.
void sendStart();
/// Says how the run was played and how it ended.
void sendEnd(const LevelScene& level);

} // namespace RunReports
