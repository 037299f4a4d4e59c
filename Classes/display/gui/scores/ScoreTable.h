#pragma once

#include "engine/scene/Node.h"
#include "social/ScoreData.h"

#include <vector>

class Avatar;

/// The rows of one leaderboard as they are written on the scores screen's scroll, or a message in their place.
class ScoreTable : public engine::Node {
public:
    /// What the paper has room for.
    static constexpr std::size_t MAX_ROWS = 10;

    /// The top of the list; a player who is further down takes the last row.
    void showRows(std::vector<ScoreData> list);
    void showMessage(const char* text);
    /// Puts in the pictures that have arrived.
    void update(float dt) override;

private:
    void clear();
    [[nodiscard]] engine::Node* createRow(const ScoreData& entry);

    std::vector<Avatar*> m_avatars;
};
