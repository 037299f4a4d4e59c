#pragma once

#include "engine/core/Geometry.h"

#include <filesystem>
#include <optional>
#include <string>

/// The command line. It stands in for what a phone would supply.
struct Options {
    std::optional<engine::PixelSize> size;
    std::optional<std::filesystem::path> dataFolder;
    // Addresses have no closing slash. Requests fail at once while theirs is empty.
    std::string serviceUrl;
    std::string fallbackUrl;
    std::string socialUrl;
    bool verbose = false;

    /// Nothing when the line only asked for the help or the version, which have then been printed.
    /// Throws engine::StartupError for a line that makes no sense.
    [[nodiscard]] static std::optional<Options> parse(int argc, const char* const* argv);
};
