#pragma once

#include "support/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

/// Links planted where the game is going to write, as someone else who can write there might plant them. Each points
/// at a file of its own outside the data folder, and a game that follows one changes that file.
class PlantedLinks {
public:
    void plantAt(const std::filesystem::path& link)
    {
        const std::filesystem::path target = m_outside.path() / std::to_string(m_targets.size());
        std::ofstream(target) << TEXT;
        std::filesystem::create_symlink(target, link);
        m_targets.push_back(target);
    }

    [[nodiscard]] bool areUntouched() const
    {
        for (const std::filesystem::path& target : m_targets) {
            std::string text;
            std::getline(std::ifstream(target), text);
            if (text != TEXT)
                return false;
        }
        return true;
    }

private:
    static constexpr const char* TEXT = "not the game's";

    TemporaryFolder m_outside;
    std::vector<std::filesystem::path> m_targets;
};
