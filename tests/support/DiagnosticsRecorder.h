#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// Receives the game's log, assertions and reports of missing assets for as long as it lives.
/// Setting $BRACKENFOLD_TEST_LOG prints the log as it is written.
class DiagnosticsRecorder {
public:
    DiagnosticsRecorder();
    DiagnosticsRecorder(const DiagnosticsRecorder&) = delete;
    DiagnosticsRecorder& operator=(const DiagnosticsRecorder&) = delete;
    ~DiagnosticsRecorder();

    /// How many log lines contain the text.
    [[nodiscard]] int countLogged(std::string_view text) const;
    [[nodiscard]] bool hasLogged(std::string_view text) const { return countLogged(text) > 0; }
    [[nodiscard]] std::vector<std::string> logLines() const;
    void clearLog();

    /// The test must cause exactly that many more assertions with this message.
    void expectAssertion(const std::string& message = "Assert error!", int count = 1);
    /// The test feeds the code in this source file input that it may complain of, any number of times.
    void allowAssertionsIn(const std::string& fileName);
    /// Undoes allowAssertionsIn().
    void forbidAssertionsIn(const std::string& fileName);
    /// The test asks for this asset on purpose.
    void allowMissingAsset(const std::string& name);
    /// The test asks for assets by names that it has made up.
    void allowMissingAssets() { m_allowsAnyAsset = true; }

    /// Fails the test for whatever happened and was not expected, or was expected and did not happen.
    void verify();

private:
    void onLog(std::string_view line);
    void onAssertion(std::string_view message, std::string_view place);
    void onMissingAsset(std::string_view kind, std::string_view name);

    mutable std::mutex m_mutex; ///< Any thread may log.
    std::vector<std::string> m_log;
    std::multiset<std::string, std::less<>> m_expectedAssertions;
    std::set<std::string, std::less<>> m_allowedFiles;
    std::set<std::string> m_unexpectedAssertions;
    std::set<std::string, std::less<>> m_allowedAssets;
    std::set<std::string> m_missingAssets;
    bool m_allowsAnyAsset = false;
};
