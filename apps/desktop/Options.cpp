/*
 * Turns the command line into Options with CLI11. Each option's text goes through a callback that
 * checks it and stores the result, and a callback refuses a text by throwing CLI::ValidationError.
 * parse() turns such errors into engine::StartupError, so callers need to know nothing of the
 * library.
 */
#include "apps/desktop/Options.h"

#include "apps/common/WindowSize.h"
#include "engine/core/Diagnostics.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace {

// The number must fill the whole text: "640px" stops early and gives nothing, as do an empty text
// and a number too large for an int. A minus sign gets through here and fails in isPlayable().
std::optional<int> parseSide(std::string_view text)
{
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(side) : std::nullopt;
}

// Splits at the first "x". In "640x960x2" the height would be "960x2", which parseSide() refuses.
engine::PixelSize parseSize(std::string_view text)
{
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const std::optional<int> width = parseSide(text.substr(0, cross));
        const std::optional<int> height = parseSide(text.substr(cross + 1));
        if (width && height && WindowSize::isPlayable({*width, *height}))
            return {*width, *height};
    }
    throw CLI::ValidationError("--size", "expected WxH such as 640x960, " + WindowSize::rule());
}

// The callback keeps a reference to the address and runs only during app.parse(), so the address
// must live until then. The name is copied.
void addAddress(CLI::App& app, const std::string& name, std::string& address, const std::string& description)
{
    const auto take = [name, &address](const std::string& text) {
        address = text.substr(0, text.find_last_not_of('/') + 1);
        if (!address.starts_with("http://") && !address.starts_with("https://"))
            throw CLI::ValidationError(name, "expected an address that starts with http:// or https://");
    };
    app.add_option_function<std::string>(name, take, description)->type_name("URL");
}

} // namespace

std::optional<Options> Options::parse(int argc, const char* const* argv)
{
    // Declared before the app, whose callbacks write into it by reference.
    Options options;
    const auto takeSize = [&](const std::string& text) { options.size = parseSize(text); };
    const auto takeDataFolder = [&](const std::string& text) {
        if (text.empty())
            throw CLI::ValidationError("--data-dir", "expected a folder");
        options.dataFolder = text;
    };

    CLI::App app("Brackenfold: click to jump, drag sideways to dodge, Escape to go back.", "brackenfold");
    app.set_version_flag("--version", "Brackenfold " BRACKENFOLD_VERSION);
    app.add_option_function<std::string>("--size", takeSize,
                                         "The window's size (default: portrait, fitting the display)")
        ->type_name("WxH");
    app.add_option_function<std::string>("--data-dir", takeDataFolder,
                                         "Where progress is kept (default: the user's data folder)")
        ->type_name("DIR");
    addAddress(app, "--service-url", options.serviceUrl, "The game's web service");
    addAddress(app, "--fallback-url", options.fallbackUrl,
               "Where to ask for the configuration when the service has none");
    addAddress(app, "--social-url", options.socialUrl, "The social network");
    app.add_flag("--verbose", options.verbose, "Write the game's log to standard error");
    app.footer("Without an address the game never touches the network.");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as CLI::Success, which is itself a ParseError, so this
        // handler must stand before the other one. exit() prints the text that was asked for.
        app.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw engine::StartupError(std::string(error.what()) + " (see --help)");
    }
    return options;
}
