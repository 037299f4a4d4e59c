#pragma once

#include "engine/core/Lifetime.h"
#include "social/web/WebRequest.h"

#include <functional>
#include <optional>
#include <string>

/// Sends requests to the game's web service and sorts their answers into good and bad.
class WebService {
public:
    /// The body, or nothing when the request failed, timed out, or was answered with an error.
    using Answer = std::optional<std::string>;
    using Handler = std::function<void(const Answer&)>;
    /// What a handler is given when no answer came: the connection failed, the time ran out, or the status was not
    /// 2xx. An error page is an error either way.
    enum class Missing { IsError, IsEmpty };

    explicit WebService(std::string address) : m_address(std::move(address)) {}

    [[nodiscard]] const std::string& address() const { return m_address; }

    /// For requests whose answer says nothing.
    void send(const WebRequest& request);
    /// The handler runs exactly once, in a later frame, unless this object is gone by then.
    /// An error answer is logged under `errorName`.
    void send(const WebRequest& request, const char* errorName, Handler handler, std::string tag = {},
              Missing missing = Missing::IsError);

private:
    std::string m_address;
    engine::Lifetime m_lifetime;
};
