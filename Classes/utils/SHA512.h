#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// The SHA-512 digest of FIPS 180-4, fed piece by piece.
class SHA512 {
public:
    static constexpr std::size_t BLOCK_SIZE = 128;
    using Digest = std::array<std::uint8_t, 64>;

    SHA512() { init(); }

    /// Starts a new message.
    void init();
    void update(const void* data, std::size_t length);
    /// Ends the message; call init() before the next one.
    void final(Digest& digest);

private:
    void transform(const std::uint8_t* blocks, std::size_t count);

    std::array<std::uint64_t, 8> m_hash{};
    std::array<std::uint8_t, 2 * BLOCK_SIZE> m_buffer{}; ///< Only the padding reaches into the second block.
    std::size_t m_buffered = 0;
    std::uint64_t m_messageLength = 0;
};

/// The digest of `text` as 128 lower-case hexadecimal digits.
[[nodiscard]] std::string sha512(std::string_view text);
