/*
 * Names the frames that cut each character's timeline into motions, so that code can address a
 * motion by name instead of by bare numbers. Everything here is a compile-time constant. Within a
 * character the ranges rise without overlapping, and END is the motion's own last frame, since the
 * next START is at least END + 1. A FUNNY_DIE constant is one frame, not a range. Characters
 * differ in which motions they have and how long these last, so each needs its own set of numbers.
 */
#pragma once

/// Where each motion lies on the timeline of each character's animation. The sources under
/// assets/ lay their motions out on the same numbers.
namespace AnimationFrames {

// A motion spans END - START + 1 frames: 0 to 25 makes 26, the length of IDLE1 for every character
// here.
inline constexpr int SHEEP_IDLE1_START = 0, SHEEP_IDLE1_END = 25;
// This idle and the next take 31 and 39 frames, so the sheep's FLY starts at 96, a number that no
// other character shares.
inline constexpr int SHEEP_IDLE2_START = 26, SHEEP_IDLE2_END = 56;
inline constexpr int SHEEP_IDLE3_START = 57, SHEEP_IDLE3_END = 95;
// FLY, SIDEHIT and JUMP last 15, 18 and 17 frames for every character; what shifts is where they
// start. The sheep's JUMP start, 129, would land inside a cat's SIDEHIT, 126 to 143.
inline constexpr int SHEEP_FLY_START = 96, SHEEP_FLY_END = 110;
inline constexpr int SHEEP_SIDEHIT_START = 111, SHEEP_SIDEHIT_END = 128;
inline constexpr int SHEEP_JUMP_START = 129, SHEEP_JUMP_END = 145;
// Frame 146 belongs to no range, so this START cannot be derived as the previous END + 1.
inline constexpr int SHEEP_OBSTACLE_HIT1_START = 147, SHEEP_OBSTACLE_HIT1_END = 164;
inline constexpr int SHEEP_OBSTACLE_HIT2_START = 165, SHEEP_OBSTACLE_HIT2_END = 182;
inline constexpr int SHEEP_OBSTACLE_HIT3_START = 183, SHEEP_OBSTACLE_HIT3_END = 200;
// The sheep alone has a second unique idle. The two last 83 and 103 frames.
inline constexpr int SHEEP_UNIQUE_IDLE1_START = 201, SHEEP_UNIQUE_IDLE1_END = 283;
inline constexpr int SHEEP_UNIQUE_IDLE2_START = 284, SHEEP_UNIQUE_IDLE2_END = 386;
// These follow frame 386 directly, while the other characters that have such frames leave one
// number free before them.
inline constexpr int SHEEP_FUNNY_DIE_1 = 387;
inline constexpr int SHEEP_FUNNY_DIE_2 = 388;
inline constexpr int SHEEP_FUNNY_DIE_3 = 389;
inline constexpr int SHEEP_FUNNY_DIE_4 = 390;
inline constexpr int SHEEP_FUNNY_DIE_5 = 391;

// Up to the end of JUMP at 132, the numbers equal those of PIG, MOOSE and FELLWRIGHT.
inline constexpr int BLACK_SHEEP_IDLE1_START = 0, BLACK_SHEEP_IDLE1_END = 25;
inline constexpr int BLACK_SHEEP_IDLE2_START = 26, BLACK_SHEEP_IDLE2_END = 55;
inline constexpr int BLACK_SHEEP_IDLE3_START = 56, BLACK_SHEEP_IDLE3_END = 82;
inline constexpr int BLACK_SHEEP_FLY_START = 83, BLACK_SHEEP_FLY_END = 97;
inline constexpr int BLACK_SHEEP_SIDEHIT_START = 98, BLACK_SHEEP_SIDEHIT_END = 115;
inline constexpr int BLACK_SHEEP_JUMP_START = 116, BLACK_SHEEP_JUMP_END = 132;
// Three hits of 18 frames, like the sheep's, but each starts 13 frames earlier.
inline constexpr int BLACK_SHEEP_OBSTACLE_HIT1_START = 134, BLACK_SHEEP_OBSTACLE_HIT1_END = 151;
inline constexpr int BLACK_SHEEP_OBSTACLE_HIT2_START = 152, BLACK_SHEEP_OBSTACLE_HIT2_END = 169;
inline constexpr int BLACK_SHEEP_OBSTACLE_HIT3_START = 170, BLACK_SHEEP_OBSTACLE_HIT3_END = 187;
inline constexpr int BLACK_SHEEP_UNIQUE_IDLE1_START = 188, BLACK_SHEEP_UNIQUE_IDLE1_END = 288;
inline constexpr int BLACK_SHEEP_FUNNY_DIE_1 = 290;
inline constexpr int BLACK_SHEEP_FUNNY_DIE_2 = 291;
inline constexpr int BLACK_SHEEP_FUNNY_DIE_3 = 292;
inline constexpr int BLACK_SHEEP_FUNNY_DIE_4 = 293;
inline constexpr int BLACK_SHEEP_FUNNY_DIE_5 = 294;

// IDLE2 lasts 58 frames for the three cats and the bear, against 30 or 31 for the others, which
// pushes back all that follows. These four agree up to frame 160.
inline constexpr int CAT1_IDLE1_START = 0, CAT1_IDLE1_END = 25;
inline constexpr int CAT1_IDLE2_START = 26, CAT1_IDLE2_END = 83;
inline constexpr int CAT1_IDLE3_START = 84, CAT1_IDLE3_END = 110;
inline constexpr int CAT1_FLY_START = 111, CAT1_FLY_END = 125;
inline constexpr int CAT1_SIDEHIT_START = 126, CAT1_SIDEHIT_END = 143;
inline constexpr int CAT1_JUMP_START = 144, CAT1_JUMP_END = 160;
// Two frames, 161 and 162, are free before the hits, which last 14, 15 and 15 frames. CAT2 and
// CAT3 start theirs one frame earlier.
inline constexpr int CAT1_OBSTACLE_HIT1_START = 163, CAT1_OBSTACLE_HIT1_END = 176;
inline constexpr int CAT1_OBSTACLE_HIT2_START = 177, CAT1_OBSTACLE_HIT2_END = 191;
inline constexpr int CAT1_OBSTACLE_HIT3_START = 192, CAT1_OBSTACLE_HIT3_END = 206;
inline constexpr int CAT1_UNIQUE_IDLE1_START = 207, CAT1_UNIQUE_IDLE1_END = 308;
inline constexpr int CAT1_FUNNY_DIE_1 = 310;
inline constexpr int CAT1_FUNNY_DIE_2 = 311;
inline constexpr int CAT1_FUNNY_DIE_3 = 312;
inline constexpr int CAT1_FUNNY_DIE_4 = 313;
inline constexpr int CAT1_FUNNY_DIE_5 = 314;

inline constexpr int CAT2_IDLE1_START = 0, CAT2_IDLE1_END = 25;
inline constexpr int CAT2_IDLE2_START = 26, CAT2_IDLE2_END = 83;
inline constexpr int CAT2_IDLE3_START = 84, CAT2_IDLE3_END = 110;
inline constexpr int CAT2_FLY_START = 111, CAT2_FLY_END = 125;
inline constexpr int CAT2_SIDEHIT_START = 126, CAT2_SIDEHIT_END = 143;
inline constexpr int CAT2_JUMP_START = 144, CAT2_JUMP_END = 160;
// CAT2 has two hits, of 19 frames each, where CAT1 has three. Code that picks one by chance must
// take the count from the character.
inline constexpr int CAT2_OBSTACLE_HIT1_START = 162, CAT2_OBSTACLE_HIT1_END = 180;
inline constexpr int CAT2_OBSTACLE_HIT2_START = 181, CAT2_OBSTACLE_HIT2_END = 199;
// At 121 frames this is the longest motion in the list.
inline constexpr int CAT2_UNIQUE_IDLE1_START = 200, CAT2_UNIQUE_IDLE1_END = 320;
inline constexpr int CAT2_FUNNY_DIE_1 = 322;
inline constexpr int CAT2_FUNNY_DIE_2 = 323;
inline constexpr int CAT2_FUNNY_DIE_3 = 324;
inline constexpr int CAT2_FUNNY_DIE_4 = 325;
inline constexpr int CAT2_FUNNY_DIE_5 = 326;

inline constexpr int CAT3_IDLE1_START = 0, CAT3_IDLE1_END = 25;
inline constexpr int CAT3_IDLE2_START = 26, CAT3_IDLE2_END = 83;
inline constexpr int CAT3_IDLE3_START = 84, CAT3_IDLE3_END = 110;
inline constexpr int CAT3_FLY_START = 111, CAT3_FLY_END = 125;
inline constexpr int CAT3_SIDEHIT_START = 126, CAT3_SIDEHIT_END = 143;
inline constexpr int CAT3_JUMP_START = 144, CAT3_JUMP_END = 160;
// These hits are one frame shorter than CAT2's, so the unique idle starts at 198 instead of 200.
inline constexpr int CAT3_OBSTACLE_HIT1_START = 162, CAT3_OBSTACLE_HIT1_END = 179;
inline constexpr int CAT3_OBSTACLE_HIT2_START = 180, CAT3_OBSTACLE_HIT2_END = 197;
inline constexpr int CAT3_UNIQUE_IDLE1_START = 198, CAT3_UNIQUE_IDLE1_END = 249;
inline constexpr int CAT3_FUNNY_DIE_1 = 251;
inline constexpr int CAT3_FUNNY_DIE_2 = 252;
inline constexpr int CAT3_FUNNY_DIE_3 = 253;
inline constexpr int CAT3_FUNNY_DIE_4 = 254;
inline constexpr int CAT3_FUNNY_DIE_5 = 255;

inline constexpr int PIG_IDLE1_START = 0, PIG_IDLE1_END = 25;
inline constexpr int PIG_IDLE2_START = 26, PIG_IDLE2_END = 55;
inline constexpr int PIG_IDLE3_START = 56, PIG_IDLE3_END = 82;
inline constexpr int PIG_FLY_START = 83, PIG_FLY_END = 97;
inline constexpr int PIG_SIDEHIT_START = 98, PIG_SIDEHIT_END = 115;
inline constexpr int PIG_JUMP_START = 116, PIG_JUMP_END = 132;
// The hits start where the black sheep's do, but there are two. Frame 170 therefore opens the
// pig's unique idle and the black sheep's third hit.
inline constexpr int PIG_OBSTACLE_HIT1_START = 134, PIG_OBSTACLE_HIT1_END = 151;
inline constexpr int PIG_OBSTACLE_HIT2_START = 152, PIG_OBSTACLE_HIT2_END = 169;
inline constexpr int PIG_UNIQUE_IDLE1_START = 170, PIG_UNIQUE_IDLE1_END = 254;
inline constexpr int PIG_FUNNY_DIE_1 = 256;
inline constexpr int PIG_FUNNY_DIE_2 = 257;
inline constexpr int PIG_FUNNY_DIE_3 = 258;
inline constexpr int PIG_FUNNY_DIE_4 = 259;
inline constexpr int PIG_FUNNY_DIE_5 = 260;

// Every number equals CAT3's. The names stay separate, so that one timeline can change without the
// other.
inline constexpr int BEAR_IDLE1_START = 0, BEAR_IDLE1_END = 25;
inline constexpr int BEAR_IDLE2_START = 26, BEAR_IDLE2_END = 83;
inline constexpr int BEAR_IDLE3_START = 84, BEAR_IDLE3_END = 110;
inline constexpr int BEAR_FLY_START = 111, BEAR_FLY_END = 125;
inline constexpr int BEAR_SIDEHIT_START = 126, BEAR_SIDEHIT_END = 143;
inline constexpr int BEAR_JUMP_START = 144, BEAR_JUMP_END = 160;
inline constexpr int BEAR_OBSTACLE_HIT1_START = 162, BEAR_OBSTACLE_HIT1_END = 179;
inline constexpr int BEAR_OBSTACLE_HIT2_START = 180, BEAR_OBSTACLE_HIT2_END = 197;
inline constexpr int BEAR_UNIQUE_IDLE1_START = 198, BEAR_UNIQUE_IDLE1_END = 249;
inline constexpr int BEAR_FUNNY_DIE_1 = 251;
inline constexpr int BEAR_FUNNY_DIE_2 = 252;
inline constexpr int BEAR_FUNNY_DIE_3 = 253;
inline constexpr int BEAR_FUNNY_DIE_4 = 254;
inline constexpr int BEAR_FUNNY_DIE_5 = 255;

inline constexpr int MOOSE_IDLE1_START = 0, MOOSE_IDLE1_END = 25;
inline constexpr int MOOSE_IDLE2_START = 26, MOOSE_IDLE2_END = 55;
inline constexpr int MOOSE_IDLE3_START = 56, MOOSE_IDLE3_END = 82;
inline constexpr int MOOSE_FLY_START = 83, MOOSE_FLY_END = 97;
inline constexpr int MOOSE_SIDEHIT_START = 98, MOOSE_SIDEHIT_END = 115;
inline constexpr int MOOSE_JUMP_START = 116, MOOSE_JUMP_END = 132;
inline constexpr int MOOSE_OBSTACLE_HIT1_START = 134, MOOSE_OBSTACLE_HIT1_END = 151;
// 17 frames, one fewer than the hit before it.
inline constexpr int MOOSE_OBSTACLE_HIT2_START = 152, MOOSE_OBSTACLE_HIT2_END = 168;
// No unique idle comes before these: frame 169 is free, and 174 is the last one named.
inline constexpr int MOOSE_FUNNY_DIE_1 = 170;
inline constexpr int MOOSE_FUNNY_DIE_2 = 171;
inline constexpr int MOOSE_FUNNY_DIE_3 = 172;
inline constexpr int MOOSE_FUNNY_DIE_4 = 173;
inline constexpr int MOOSE_FUNNY_DIE_5 = 174;

// The list stops after JUMP. With no hits, unique idle or FUNNY_DIE frames, this character needs
// another answer wherever code asks for those.
inline constexpr int FELLWRIGHT_IDLE1_START = 0, FELLWRIGHT_IDLE1_END = 25;
inline constexpr int FELLWRIGHT_IDLE2_START = 26, FELLWRIGHT_IDLE2_END = 55;
inline constexpr int FELLWRIGHT_IDLE3_START = 56, FELLWRIGHT_IDLE3_END = 82;
inline constexpr int FELLWRIGHT_FLY_START = 83, FELLWRIGHT_FLY_END = 97;
inline constexpr int FELLWRIGHT_SIDEHIT_START = 98, FELLWRIGHT_SIDEHIT_END = 115;
inline constexpr int FELLWRIGHT_JUMP_START = 116, FELLWRIGHT_JUMP_END = 132;

} // namespace AnimationFrames
