#pragma once

#include "engine/core/Geometry.h"
#include "utils/SheepId.h"

#include <string>
#include <vector>

/// One hurt sprite (a scratch, a bruise, a plaster) and where it sits on its part.
struct SheepHurtClipData {
    SheepHurtClipData(std::string layerText, float x, float y, float r, float sX, float sY, std::string frameName,
                      engine::Vec2 anchor, int groupId, std::string partName, int rating, int pass);

    /// Soft damage shows no blood.
    [[nodiscard]] bool isSoftDamage() const { return type == 1; }

    int type = 1; ///< The number after the '*' of layerText.
    std::string layerText;
    int rating; ///< Clips of rating 2 are kept back during a life's first hurts.
    float x, y; ///< In the file's units, y pointing down.
    float r;
    float sX, sY;
    int pass; ///< 1 for the second reading of a layer whose hurts lie at random.
    std::string frameName;
    engine::Vec2 anchor;
    int groupId; ///< Clips of different layers with the same id form one hurt group.
    std::string partName;
};

/// The hurts that one part of a character can get.
struct SheepHurtLayerData {
    SheepHurtLayerData(std::string name, std::string partName);

    std::vector<SheepHurtClipData> clips;
    std::string name;
    std::string partName;
    int behindCount = 0; ///< So many of the first clips go behind the part, the rest in front.
};

/// Every hurt of one character, read from its hurt file. A file that is missing or unreadable
/// gives a record without layers, and the character then stays unmarked.
struct SheepHurtAnimationData {
    /// Reads fileName + ".xml".
    SheepHurtAnimationData(SheepId id, const std::string& fileName);

    std::vector<SheepHurtLayerData> layers;
    std::string name;
    float scale = 0;
};
