/*
 * Formats log lines, failed checks and missing assets and passes them to the receivers set by
 * setDiagnostics(). One lock guards the receivers and is held while they run, so calls from
 * several threads take turns.
 */
#include "engine/core/Log.h"

#include "engine/core/Diagnostics.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>

namespace engine {

namespace {

constexpr std::size_t MAX_LINE_LENGTH = 4096;

// Recursive, so that a receiver may itself call check() or replace the receivers on the same
// thread.
std::recursive_mutex receiversMutex;
// Never deleted, so that destructors of static objects can still log.
Diagnostics& receivers = *new Diagnostics;

} // namespace

void setDiagnostics(Diagnostics diagnostics)
{
    const std::scoped_lock lock(receiversMutex);
    receivers = std::move(diagnostics);
}

void log(const char* format, ...)
{
    const std::scoped_lock lock(receiversMutex);
    if (!receivers.onLog)
        return;

    std::array<char, MAX_LINE_LENGTH> buffer;
    va_list arguments;
    va_start(arguments, format);
    // Longer text is cut to 4095 characters and the closing null.
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);

    // Text from outside must not forge lines or steer the terminal.
    std::string line = buffer.data();
    // The unsigned type matters: as negative chars, the bytes of UTF-8 letters would count as
    // below the space and be blanked.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');
    receivers.onLog(line);
}

bool check(bool condition, std::string_view message, std::source_location where)
{
    if (condition)
        return true;

    const std::string file = std::filesystem::path(where.file_name()).filename();
    // Copied because a string_view need not end in a null, which %s relies on.
    log("Assert failed: %s", std::string(message).c_str());
    log("%s function:%s line:%d", file.c_str(), where.function_name(), static_cast<int>(where.line()));

    const std::scoped_lock lock(receiversMutex);
    if (receivers.onAssertion)
        receivers.onAssertion(message, file + ":" + std::to_string(where.line()));
    return false;
}

void reportMissingAsset(std::string_view kind, std::string_view name)
{
    log("missing %s: %s", std::string(kind).c_str(), std::string(name).c_str());

    const std::scoped_lock lock(receiversMutex);
    if (receivers.onMissingAsset)
        receivers.onMissingAsset(kind, name);
}

} // namespace engine
