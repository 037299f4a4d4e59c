#pragma once

/// What the player was about to do when a login became necessary.
enum class FacebookActionAfterLogin { None, ShowScores, InviteFriends, ShareScreenshot };
