#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

namespace engine {

/// Where the log and the reports of Log.h go. Any of the three may be empty.
struct Diagnostics {
    std::function<void(std::string_view line)> onLog;
    std::function<void(std::string_view message, std::string_view place)> onAssertion;
    std::function<void(std::string_view kind, std::string_view name)> onMissingAsset;
};

/// Replaces the receivers for the whole process. Until the first call nothing is written anywhere.
void setDiagnostics(Diagnostics diagnostics);

/// Something without which the application cannot start. Its text is one line, meant for the user.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
