/*
 * Fixed drawing depths listed from front to back, from the pause menu down to the backdrop at
 * -20000, so a constant's place in the list shows what covers it.
 */
#pragma once

/// Drawing depths of the level's nodes and of the screens; a greater depth is drawn on top.
namespace ZOrder {

inline constexpr int PAUSE_MENU = 80000;
inline constexpr int END_ANIMATION = 62000;
inline constexpr int AREA_TUTORIAL_POS = 15000;
inline constexpr int WARNING_POS = 13000;
inline constexpr int COIN_POS = 12000;
inline constexpr int OBSTACLE_POS = 11000;
// Above the sheep and the walls, yet still below the obstacles at 11000.
inline constexpr int OBSTACLE_LIGHT_OVER = 8000;
inline constexpr int WALL_POS = 7000;
inline constexpr int BLOOD_POS = 6000;
inline constexpr int SHEEP_POS = 5000;
inline constexpr int SCORE_TEXT_POS = 4900;
inline constexpr int FRIEND_INFO_POS = 4700;
inline constexpr int WALL_BLOOD_POS = 4500;
inline constexpr int BACK_GRADIENT_POS = 4000;
inline constexpr int COLLECTABLE_POS = 3500;
inline constexpr int BACK_SMALL_ROCK = 3000;
inline constexpr int BACK_FAST_EFFECT = 2000;
inline constexpr int MAIN_ANIMATION = 1000;
// Equal to MAIN_ANIMATION, so depth alone does not settle which of the two is on top.
inline constexpr int OBSTACLE_LIGHT_UNDER = 1000;
inline constexpr int LEVEL_POS = 0;
inline constexpr int BACK_BLACK_GRADIENT_POS = 0;
// From here down the depths are negative, behind whatever is drawn at 0.
inline constexpr int BACK_MOVE_DECO = -5000;
inline constexpr int CONST_DECO2 = -10000;
inline constexpr int CONST_DECO = -15000;
inline constexpr int BACK_POS = -20000;

} // namespace ZOrder
