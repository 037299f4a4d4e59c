/*
 * Holds the fixed description of each playable character as a function that builds a fresh record,
 * and picks one by id. The frame numbers come from AnimationFrames, and the cats pass through a
 * shared step that fills in what they have in common. SheepData copies the chosen record and adds
 * configuration values to it, using the id and the name as keys, so both must match the
 * configuration. A field that a function leaves out keeps the default from SheepDescription, and
 * the fields must be named in the order in which the struct declares them.
 */
#include "objects/character/SheepDescription.h"

#include "objects/character/AnimationFrames.h"

#include <array>

using namespace AnimationFrames;

namespace {

// Builds a record with the same scale on both axes. The offset is given before the content scale
// factor, which SheepData multiplies in later; the scale itself is not touched there.
SheepOffsetRecord offsetRecord(int number, float x, float y, float scale)
{
    return {.secondNumber = number, .offset = {x, y}, .scale = {scale, scale}};
}

/// The cats share a voice, and are shown smaller than the others.
SheepDescription asCat(SheepDescription cat)
{
    // These assignments come after the cat's own values and replace them, so a cat that needs a
    // different voice, scale or offset must set it after this call, not in its own list.
    cat.hitSound = "cat_hit";
    cat.partNames = {"sheep"};
    cat.scale = 0.82f;
    cat.effectScale = 0.77f;
    cat.resultOffsetY = -35;
    cat.menuPosition = {0.f, -17.f};
    cat.secondOffset = {0.f, -13.f};
    // Both records use 0.9 where the usual sheep has 1, in keeping with the smaller figure.
    cat.offsetRecords = {offsetRecord(20, -130, -194, 0.9f), offsetRecord(35, 60, -218, 0.9f)};
    return cat;
}

SheepDescription usualSheep()
{
    // Each range is a pair of first and last frame. For obstacle hits, SheepDeath and SheepData
    // draw one pair at random and start from its first frame, so a pair can be added here without
    // changing a count elsewhere.
    return {
        .id = SheepIds::UsualSheep,
        .name = "UsualSheep",
        .standAnimation = "sheep stand",
        .hurtAnimation = "sheep anim hurt",
        .hitSound = "sheep_hit",
        .partNames = {"sheep"},
        .limbParts = {{"hand1", "hand2", "leg1", "leg2"}},
        .idleRanges = {{SHEEP_IDLE1_START, SHEEP_IDLE1_END},
                       {SHEEP_IDLE2_START, SHEEP_IDLE2_END},
                       {SHEEP_IDLE3_START, SHEEP_IDLE3_END}},
        .flyStart = SHEEP_FLY_START,
        .flyEnd = SHEEP_FLY_END,
        .sideHitStart = SHEEP_SIDEHIT_START,
        .sideHitEnd = SHEEP_SIDEHIT_END,
        .jumpStart = SHEEP_JUMP_START,
        .jumpEnd = SHEEP_JUMP_END,
        .obstacleHits = {{SHEEP_OBSTACLE_HIT1_START, SHEEP_OBSTACLE_HIT1_END},
                         {SHEEP_OBSTACLE_HIT2_START, SHEEP_OBSTACLE_HIT2_END},
                         {SHEEP_OBSTACLE_HIT3_START, SHEEP_OBSTACLE_HIT3_END}},
        .uniqueIdles = {{SHEEP_UNIQUE_IDLE1_START, SHEEP_UNIQUE_IDLE1_END},
                        {SHEEP_UNIQUE_IDLE2_START, SHEEP_UNIQUE_IDLE2_END}},
        .funnyDies = {SHEEP_FUNNY_DIE_1, SHEEP_FUNNY_DIE_2, SHEEP_FUNNY_DIE_3, SHEEP_FUNNY_DIE_4, SHEEP_FUNNY_DIE_5},
        .pictureNumber = 1,
        .offsetRecords = {offsetRecord(20, -158, -181, 1.f), offsetRecord(35, 51, -251, 1.f)},
    };
}

// Shares the part and limb names of the usual sheep, but has its own animations, frames and hit
// sound.
SheepDescription blackSheep()
{
    // The second offset record is numbered 29, where the other characters that list records use
    // 35, and it has its own offset and scale. The first record equals the usual sheep's, so a
    // change to one does not reach the other.
    return {
        .id = SheepIds::BlackSheep,
        .name = "BlackSheep",
        .standAnimation = "Black sheep stand",
        .hurtAnimation = "Black sheep anim hurt",
        .hitSound = "dark_sheep_hit",
        .partNames = {"sheep"},
        .limbParts = {{"hand1", "hand2", "leg1", "leg2"}},
        .idleRanges = {{BLACK_SHEEP_IDLE1_START, BLACK_SHEEP_IDLE1_END},
                       {BLACK_SHEEP_IDLE2_START, BLACK_SHEEP_IDLE2_END},
                       {BLACK_SHEEP_IDLE3_START, BLACK_SHEEP_IDLE3_END}},
        .flyStart = BLACK_SHEEP_FLY_START,
        .flyEnd = BLACK_SHEEP_FLY_END,
        .sideHitStart = BLACK_SHEEP_SIDEHIT_START,
        .sideHitEnd = BLACK_SHEEP_SIDEHIT_END,
        .jumpStart = BLACK_SHEEP_JUMP_START,
        .jumpEnd = BLACK_SHEEP_JUMP_END,
        .obstacleHits = {{BLACK_SHEEP_OBSTACLE_HIT1_START, BLACK_SHEEP_OBSTACLE_HIT1_END},
                         {BLACK_SHEEP_OBSTACLE_HIT2_START, BLACK_SHEEP_OBSTACLE_HIT2_END},
                         {BLACK_SHEEP_OBSTACLE_HIT3_START, BLACK_SHEEP_OBSTACLE_HIT3_END}},
        .uniqueIdles = {{BLACK_SHEEP_UNIQUE_IDLE1_START, BLACK_SHEEP_UNIQUE_IDLE1_END}},
        .funnyDies = {BLACK_SHEEP_FUNNY_DIE_1, BLACK_SHEEP_FUNNY_DIE_2, BLACK_SHEEP_FUNNY_DIE_3,
                      BLACK_SHEEP_FUNNY_DIE_4, BLACK_SHEEP_FUNNY_DIE_5},
        .pictureNumber = 2,
        .offsetRecords = {offsetRecord(20, -158, -181, 1.f), offsetRecord(29, 80, -310, 1.1f)},
    };
}

// The only cat with three obstacle hits; the other two have two each.
SheepDescription cat1()
{
    // The name and the animation names differ in case: "Cat1" is the key for the shop values,
    // while "cat1" finds the animation. Limb parts are not listed, so the cats take the struct's
    // default.
    return asCat({
        .id = SheepIds::Cat1,
        .name = "Cat1",
        .standAnimation = "cat1",
        .hurtAnimation = "cat1 hurt",
        .idleRanges = {{CAT1_IDLE1_START, CAT1_IDLE1_END},
                       {CAT1_IDLE2_START, CAT1_IDLE2_END},
                       {CAT1_IDLE3_START, CAT1_IDLE3_END}},
        .flyStart = CAT1_FLY_START,
        .flyEnd = CAT1_FLY_END,
        .sideHitStart = CAT1_SIDEHIT_START,
        .sideHitEnd = CAT1_SIDEHIT_END,
        .jumpStart = CAT1_JUMP_START,
        .jumpEnd = CAT1_JUMP_END,
        .obstacleHits = {{CAT1_OBSTACLE_HIT1_START, CAT1_OBSTACLE_HIT1_END},
                         {CAT1_OBSTACLE_HIT2_START, CAT1_OBSTACLE_HIT2_END},
                         {CAT1_OBSTACLE_HIT3_START, CAT1_OBSTACLE_HIT3_END}},
        .uniqueIdles = {{CAT1_UNIQUE_IDLE1_START, CAT1_UNIQUE_IDLE1_END}},
        .funnyDies = {CAT1_FUNNY_DIE_1, CAT1_FUNNY_DIE_2, CAT1_FUNNY_DIE_3, CAT1_FUNNY_DIE_4, CAT1_FUNNY_DIE_5},
        .pictureNumber = 3,
    });
}

// Differs from the first cat in its names, frames and picture, and in having two obstacle hits, so
// a draw gives index 0 or 1.
SheepDescription cat2()
{
    // Voice, part name, scales and offsets are absent on purpose, since asCat() sets them for all
    // three cats.
    return asCat({
        .id = SheepIds::Cat2,
        .name = "Cat2",
        .standAnimation = "cat2",
        .hurtAnimation = "cat2 hurt",
        .idleRanges = {{CAT2_IDLE1_START, CAT2_IDLE1_END},
                       {CAT2_IDLE2_START, CAT2_IDLE2_END},
                       {CAT2_IDLE3_START, CAT2_IDLE3_END}},
        .flyStart = CAT2_FLY_START,
        .flyEnd = CAT2_FLY_END,
        .sideHitStart = CAT2_SIDEHIT_START,
        .sideHitEnd = CAT2_SIDEHIT_END,
        .jumpStart = CAT2_JUMP_START,
        .jumpEnd = CAT2_JUMP_END,
        .obstacleHits = {{CAT2_OBSTACLE_HIT1_START, CAT2_OBSTACLE_HIT1_END},
                         {CAT2_OBSTACLE_HIT2_START, CAT2_OBSTACLE_HIT2_END}},
        .uniqueIdles = {{CAT2_UNIQUE_IDLE1_START, CAT2_UNIQUE_IDLE1_END}},
        .funnyDies = {CAT2_FUNNY_DIE_1, CAT2_FUNNY_DIE_2, CAT2_FUNNY_DIE_3, CAT2_FUNNY_DIE_4, CAT2_FUNNY_DIE_5},
        .pictureNumber = 4,
    });
}

// Built like the second cat, from its own frame constants. These belong to one animation each, so
// a range copied from another cat would point at the wrong frames.
SheepDescription cat3()
{
    // The id must equal this function's place in BY_ID, here 4, because SheepData uses the stored
    // id to index the configured characters.
    return asCat({
        .id = SheepIds::Cat3,
        .name = "Cat3",
        .standAnimation = "cat3",
        .hurtAnimation = "cat3 hurt",
        .idleRanges = {{CAT3_IDLE1_START, CAT3_IDLE1_END},
                       {CAT3_IDLE2_START, CAT3_IDLE2_END},
                       {CAT3_IDLE3_START, CAT3_IDLE3_END}},
        .flyStart = CAT3_FLY_START,
        .flyEnd = CAT3_FLY_END,
        .sideHitStart = CAT3_SIDEHIT_START,
        .sideHitEnd = CAT3_SIDEHIT_END,
        .jumpStart = CAT3_JUMP_START,
        .jumpEnd = CAT3_JUMP_END,
        .obstacleHits = {{CAT3_OBSTACLE_HIT1_START, CAT3_OBSTACLE_HIT1_END},
                         {CAT3_OBSTACLE_HIT2_START, CAT3_OBSTACLE_HIT2_END}},
        .uniqueIdles = {{CAT3_UNIQUE_IDLE1_START, CAT3_UNIQUE_IDLE1_END}},
        .funnyDies = {CAT3_FUNNY_DIE_1, CAT3_FUNNY_DIE_2, CAT3_FUNNY_DIE_3, CAT3_FUNNY_DIE_4, CAT3_FUNNY_DIE_5},
        .pictureNumber = 5,
    });
}

// The ears count as limbs here, beside the hands and legs.
SheepDescription pig()
{
    // Sets its own menu position and second offset, which the cats get from asCat(). It is also
    // the only record to name an end pose frame. Its picture number is 8 although its place in the
    // table is 5, so a picture cannot be worked out from the id.
    return {
        .id = SheepIds::Pig,
        .name = "Pig",
        .standAnimation = "Pig",
        .hurtAnimation = "Pig hurt",
        .hitSound = "pig_hit",
        .partNames = {"pig"},
        .limbParts = {{"hand1", "hand2", "leg1", "leg2", "earL", "earR"}},
        .idleRanges = {{PIG_IDLE1_START, PIG_IDLE1_END},
                       {PIG_IDLE2_START, PIG_IDLE2_END},
                       {PIG_IDLE3_START, PIG_IDLE3_END}},
        .flyStart = PIG_FLY_START,
        .flyEnd = PIG_FLY_END,
        .sideHitStart = PIG_SIDEHIT_START,
        .sideHitEnd = PIG_SIDEHIT_END,
        .jumpStart = PIG_JUMP_START,
        .jumpEnd = PIG_JUMP_END,
        .obstacleHits = {{PIG_OBSTACLE_HIT1_START, PIG_OBSTACLE_HIT1_END},
                         {PIG_OBSTACLE_HIT2_START, PIG_OBSTACLE_HIT2_END}},
        .uniqueIdles = {{PIG_UNIQUE_IDLE1_START, PIG_UNIQUE_IDLE1_END}},
        .funnyDies = {PIG_FUNNY_DIE_1, PIG_FUNNY_DIE_2, PIG_FUNNY_DIE_3, PIG_FUNNY_DIE_4, PIG_FUNNY_DIE_5},
        .endPoseFrame = 81,
        .pictureNumber = 8,
        .menuPosition = {1.f, -11.f},
        .secondOffset = {0.f, -16.f},
        .offsetRecords = {offsetRecord(20, -150, -150, 1.2f), offsetRecord(35, 60, -200, 1.5f)},
    };
}

// Uses the four usual limbs, but its part is named "Bear" with a capital, unlike the pig's "pig".
SheepDescription bear()
{
    // Picture 6 goes with place 6 in the table, while the usual sheep has picture 1 at place 0;
    // the two numberings are separate.
    return {
        .id = SheepIds::Bear,
        .name = "Bear",
        .standAnimation = "Bear",
        .hurtAnimation = "Bear hurt",
        .hitSound = "bear_hit",
        .partNames = {"Bear"},
        .limbParts = {{"hand1", "hand2", "leg1", "leg2"}},
        .idleRanges = {{BEAR_IDLE1_START, BEAR_IDLE1_END},
                       {BEAR_IDLE2_START, BEAR_IDLE2_END},
                       {BEAR_IDLE3_START, BEAR_IDLE3_END}},
        .flyStart = BEAR_FLY_START,
        .flyEnd = BEAR_FLY_END,
        .sideHitStart = BEAR_SIDEHIT_START,
        .sideHitEnd = BEAR_SIDEHIT_END,
        .jumpStart = BEAR_JUMP_START,
        .jumpEnd = BEAR_JUMP_END,
        .obstacleHits = {{BEAR_OBSTACLE_HIT1_START, BEAR_OBSTACLE_HIT1_END},
                         {BEAR_OBSTACLE_HIT2_START, BEAR_OBSTACLE_HIT2_END}},
        .uniqueIdles = {{BEAR_UNIQUE_IDLE1_START, BEAR_UNIQUE_IDLE1_END}},
        .funnyDies = {BEAR_FUNNY_DIE_1, BEAR_FUNNY_DIE_2, BEAR_FUNNY_DIE_3, BEAR_FUNNY_DIE_4, BEAR_FUNNY_DIE_5},
        .pictureNumber = 6,
        .offsetRecords = {offsetRecord(20, -140, -215, 1.f), offsetRecord(35, 150, -141, 1.f)},
    };
}

// The horns count as limbs, and their names contain a space, unlike the pig's "earL" and "earR".
SheepDescription moose()
{
    // Lists no unique idles, so code that draws from them must not count on this character to
    // provide any.
    return {
        .id = SheepIds::Moose,
        .name = "Moose",
        .standAnimation = "Moose",
        .hurtAnimation = "Moose hurt",
        .hitSound = "moose_hit",
        .partNames = {"Moose"},
        .limbParts = {{"hand1", "hand2", "leg1", "leg2", "horn R", "horn L"}},
        .idleRanges = {{MOOSE_IDLE1_START, MOOSE_IDLE1_END},
                       {MOOSE_IDLE2_START, MOOSE_IDLE2_END},
                       {MOOSE_IDLE3_START, MOOSE_IDLE3_END}},
        .flyStart = MOOSE_FLY_START,
        .flyEnd = MOOSE_FLY_END,
        .sideHitStart = MOOSE_SIDEHIT_START,
        .sideHitEnd = MOOSE_SIDEHIT_END,
        .jumpStart = MOOSE_JUMP_START,
        .jumpEnd = MOOSE_JUMP_END,
        .obstacleHits = {{MOOSE_OBSTACLE_HIT1_START, MOOSE_OBSTACLE_HIT1_END},
                         {MOOSE_OBSTACLE_HIT2_START, MOOSE_OBSTACLE_HIT2_END}},
        .funnyDies = {MOOSE_FUNNY_DIE_1, MOOSE_FUNNY_DIE_2, MOOSE_FUNNY_DIE_3, MOOSE_FUNNY_DIE_4, MOOSE_FUNNY_DIE_5},
        .pictureNumber = 7,
        .offsetRecords = {offsetRecord(20, -170, -200, 1.f), offsetRecord(35, 70, -270, 1.f)},
    };
}

// The sparest record: it names no hit sound, obstacle hits, unique idles, funny deaths, picture or
// offset records. Where the obstacle hits are empty, getSideHitFrame() answers with the side hit's
// start and SheepDeath skips the obstacle animation.
SheepDescription fellwright()
{
    // Eye parts and blink intervals are emptied explicitly; leaving them out would bring in the
    // struct's defaults instead. The limbs are only two hands, with names unlike those of the
    // other characters.
    return {
        .id = SheepIds::Fellwright,
        .name = "Fellwright",
        .standAnimation = "Fellwright",
        .hurtAnimation = "Fellwright hurt",
        .partNames = {"Fellwright"},
        .limbParts = {{"hand R", "hand L"}},
        .eyeParts = {},
        .blinkIntervals = {},
        .idleRanges = {{FELLWRIGHT_IDLE1_START, FELLWRIGHT_IDLE1_END},
                       {FELLWRIGHT_IDLE2_START, FELLWRIGHT_IDLE2_END},
                       {FELLWRIGHT_IDLE3_START, FELLWRIGHT_IDLE3_END}},
        .flyStart = FELLWRIGHT_FLY_START,
        .flyEnd = FELLWRIGHT_FLY_END,
        .sideHitStart = FELLWRIGHT_SIDEHIT_START,
        .sideHitEnd = FELLWRIGHT_SIDEHIT_END,
        .jumpStart = FELLWRIGHT_JUMP_START,
        .jumpEnd = FELLWRIGHT_JUMP_END,
        .menuScale = 1.f,
    };
}

} // namespace

// Looks the id up by position: 0 gives the usual sheep and 8 the fellwright, while -1 or 9 falls
// outside the table and gives the usual sheep, whose own id then stands in the record.
SheepDescription SheepDescription::of(SheepId id)
{
    // The table holds functions, not records, so only the chosen one is built and the caller may
    // change its copy freely. The order must follow the ids: a new character goes at the place
    // equal to its id, and swapping two entries would give each the other's description.
    constexpr std::array BY_ID{usualSheep, blackSheep, cat1, cat2, cat3, pig, bear, moose, fellwright};
    return id >= 0 && id < std::ssize(BY_ID) ? BY_ID[id]() : usualSheep();
}
