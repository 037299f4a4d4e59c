#pragma once

#include "engine/scene/Node.h"
#include "social/ScoreData.h"

#include <vector>

class Avatar;

/// The rows of one leaderboard as they are written on the scores screen's scroll, or a message in their place.
class ScoreTable : public engine::Node {
public:
    /// What the paper has room for.
    static constexpr std::size_t ROWS_ON_PAPER = 10;

    /// Every entry in its place, in the list's order; those beyond the paper's length are not shown.
    void showRows(const std::vector<ScoreData>& list);
    void showMessage(const char* text);
    /// Puts in the pictures that have arrived.
    void update(float dt) override;

private:
    void clear();
    [[nodiscard]] engine::Node* createRow(const ScoreData& entry);

    std::vector<Avatar*> m_avatars;
};
