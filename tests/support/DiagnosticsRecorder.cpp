/*
 * Records what the engine reports during a test and turns the unwanted part into test failures.
 * The constructor hooks three callbacks into the engine, which fill the log and the sets of
 * assertions and missing assets under one mutex. A test states its expectations before the event,
 * and verify() reports what is left over at the end.
 */
#include "support/DiagnosticsRecorder.h"

#include "engine/core/Diagnostics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace {

template <typename Texts>
std::string listed(const Texts& texts)
{
    std::string list;
    for (const std::string& text : texts)
        list += "\n    " + text;
    return list;
}

} // namespace

DiagnosticsRecorder::DiagnosticsRecorder()
{
    // The callbacks hold this object's address, so it must stay in place until the destructor
    // unhooks them.
    engine::setDiagnostics({.onLog = std::bind_front(&DiagnosticsRecorder::onLog, this),
                            .onAssertion = std::bind_front(&DiagnosticsRecorder::onAssertion, this),
                            .onMissingAsset = std::bind_front(&DiagnosticsRecorder::onMissingAsset, this)});
}

DiagnosticsRecorder::~DiagnosticsRecorder()
{
    engine::setDiagnostics({});
}

int DiagnosticsRecorder::countLogged(std::string_view text) const
{
    const std::scoped_lock lock(m_mutex);
    return static_cast<int>(std::count_if(
        m_log.begin(), m_log.end(), [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::vector<std::string> DiagnosticsRecorder::logLines() const
{
    const std::scoped_lock lock(m_mutex);
    // A copy, so that the caller can read it after the lock is gone.
    return m_log;
}

void DiagnosticsRecorder::clearLog()
{
    const std::scoped_lock lock(m_mutex);
    m_log.clear();
}

void DiagnosticsRecorder::expectAssertion(const std::string& message, int count)
{
    const std::scoped_lock lock(m_mutex);
    // One entry for each expected occurrence; each matching assertion uses up one. With a count of
    // 2, a third counts as unexpected and a single one leaves an entry for verify() to report.
    for (int i = 0; i < count; ++i)
        m_expectedAssertions.insert(message);
}

void DiagnosticsRecorder::allowAssertionsIn(const std::string& fileName)
{
    const std::scoped_lock lock(m_mutex);
    m_allowedFiles.insert(fileName);
}

void DiagnosticsRecorder::forbidAssertionsIn(const std::string& fileName)
{
    const std::scoped_lock lock(m_mutex);
    m_allowedFiles.erase(fileName);
}

void DiagnosticsRecorder::allowMissingAsset(const std::string& name)
{
    const std::scoped_lock lock(m_mutex);
    m_allowedAssets.insert(name);
}

void DiagnosticsRecorder::verify()
{
    // The three checks do not stop one another, so one call can report several kinds. Nothing is
    // cleared, and a second call would report the same again.
    const std::scoped_lock lock(m_mutex);
    if (!m_unexpectedAssertions.empty())
        ADD_FAILURE() << "Unexpected assertions:" << listed(m_unexpectedAssertions);
    if (!m_expectedAssertions.empty())
        ADD_FAILURE() << "Expected assertions that did not happen:" << listed(m_expectedAssertions);
    if (!m_missingAssets.empty())
        ADD_FAILURE() << "Missing assets:" << listed(m_missingAssets);
}

void DiagnosticsRecorder::onLog(std::string_view line)
{
    // The variable is read once, at the first log line. Its presence is enough, whatever its
    // value.
    static const bool printed = std::getenv("BRACKENFOLD_TEST_LOG") != nullptr;
    const std::scoped_lock lock(m_mutex);
    m_log.emplace_back(line);
    if (printed)
        std::cerr << line << '\n';
}

void DiagnosticsRecorder::onAssertion(std::string_view message, std::string_view place)
{
    const std::scoped_lock lock(m_mutex);
    // Expectations come first, so they are used up even in an allowed file. The message must match
    // exactly. For the file, the place is cut at its first colon: "Audio.cpp:12" is looked up as
    // "Audio.cpp".
    if (const auto expected = m_expectedAssertions.find(message); expected != m_expectedAssertions.end())
        m_expectedAssertions.erase(expected);
    else if (!m_allowedFiles.contains(place.substr(0, place.find(':'))))
        m_unexpectedAssertions.insert(std::string(message) + " at " + std::string(place));
}

void DiagnosticsRecorder::onMissingAsset(std::string_view kind, std::string_view name)
{
    const std::scoped_lock lock(m_mutex);
    // An allowed name counts for each kind of asset, as the kind appears only in the report.
    if (!m_allowsAnyAsset && !m_allowedAssets.contains(name))
        m_missingAssets.insert(std::string(kind) + " \"" + std::string(name) + '"');
}
