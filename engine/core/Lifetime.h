#pragma once

#include <memory>
#include <utility>

namespace engine {

/// A member that lets callbacks find out whether its owner is still there.
///
///     http().get(request, m_lifetime.guard([this](const HttpResponse& answer) { ... }));
class Lifetime {
public:
    /// Expires when the lifetime ends.
    using Watch = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    [[nodiscard]] Watch watch() const
    {
        if (!m_token)
            m_token = std::make_shared<char>();
        return m_token;
    }

    /// Wraps a callback so that it does nothing once the lifetime has ended.
    template <typename Callback>
    [[nodiscard]] auto guard(Callback callback) const
    {
        return [alive = watch(), callback = std::move(callback)](auto&&... args) mutable {
            if (!alive.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// Cancels everything guarded so far; later guards work as usual.
    void cancelAll() { m_token.reset(); }

private:
    mutable std::shared_ptr<const void> m_token;
};

} // namespace engine
