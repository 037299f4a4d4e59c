#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on a free loopback port, with canned answers by path. Any other path gets a 404.
class LoopbackServer {
public:
    struct Request {
        std::string path;
        std::map<std::string, std::string> parameters; ///< Decoded.
    };

    LoopbackServer();
    ~LoopbackServer();

    /// With its scheme and port, and no slash at the end.
    [[nodiscard]] std::string address() const;
    /// Holds for every request to the path from now on.
    void answer(const std::string& path, std::string body, int status = 200);

    /// Everything received so far, oldest first.
    [[nodiscard]] std::vector<Request> requests() const;
    [[nodiscard]] std::vector<Request> requestsTo(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
