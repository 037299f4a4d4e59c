/*
 * Computes SHA-512 digests of bytes that may arrive in pieces, and offers a single call that
 * returns the digest of a text as hex. update() gathers bytes in the buffer and passes each full
 * block to transform(), which folds it into the running hash. final() pads the rest, processes it
 * and writes the hash out. It does not reset the state, so init() must come before another message
 * is hashed with the same object.
 */
#include "utils/SHA512.h"

#include <algorithm>
#include <bit>

namespace {

using Word = std::uint64_t;

/// The fractional parts of the square roots of the first 8 primes.
constexpr std::array<Word, 8> INITIAL_HASH{0x6a09e667f3bcc908, 0xbb67ae8584caa73b, 0x3c6ef372fe94f82b,
                                           0xa54ff53a5f1d36f1, 0x510e527fade682d1, 0x9b05688c2b3e6c1f,
                                           0x1f83d9abfb41bd6b, 0x5be0cd19137e2179};

/// The fractional parts of the cube roots of the first 80 primes.
constexpr std::array<Word, 80> ROUND_CONSTANTS{
    0x428a2f98d728ae22, 0x7137449123ef65cd, 0xb5c0fbcfec4d3b2f, 0xe9b5dba58189dbbc, 0x3956c25bf348b538,
    0x59f111f1b605d019, 0x923f82a4af194f9b, 0xab1c5ed5da6d8118, 0xd807aa98a3030242, 0x12835b0145706fbe,
    0x243185be4ee4b28c, 0x550c7dc3d5ffb4e2, 0x72be5d74f27b896f, 0x80deb1fe3b1696b1, 0x9bdc06a725c71235,
    0xc19bf174cf692694, 0xe49b69c19ef14ad2, 0xefbe4786384f25e3, 0x0fc19dc68b8cd5b5, 0x240ca1cc77ac9c65,
    0x2de92c6f592b0275, 0x4a7484aa6ea6e483, 0x5cb0a9dcbd41fbd4, 0x76f988da831153b5, 0x983e5152ee66dfab,
    0xa831c66d2db43210, 0xb00327c898fb213f, 0xbf597fc7beef0ee4, 0xc6e00bf33da88fc2, 0xd5a79147930aa725,
    0x06ca6351e003826f, 0x142929670a0e6e70, 0x27b70a8546d22ffc, 0x2e1b21385c26c926, 0x4d2c6dfc5ac42aed,
    0x53380d139d95b3df, 0x650a73548baf63de, 0x766a0abb3c77b2a8, 0x81c2c92e47edaee6, 0x92722c851482353b,
    0xa2bfe8a14cf10364, 0xa81a664bbc423001, 0xc24b8b70d0f89791, 0xc76c51a30654be30, 0xd192e819d6ef5218,
    0xd69906245565a910, 0xf40e35855771202a, 0x106aa07032bbd1b8, 0x19a4c116b8d2d0c8, 0x1e376c085141ab53,
    0x2748774cdf8eeb99, 0x34b0bcb5e19b48a8, 0x391c0cb3c5c95a63, 0x4ed8aa4ae3418acb, 0x5b9cca4f7763e373,
    0x682e6ff3d6b2b8a3, 0x748f82ee5defb2fc, 0x78a5636f43172f60, 0x84c87814a1f0ab72, 0x8cc702081a6439ec,
    0x90befffa23631e28, 0xa4506cebde82bde9, 0xbef9a3f7b2c67915, 0xc67178f2e372532b, 0xca273eceea26619c,
    0xd186b8c721c0c207, 0xeada7dd6cde0eb1e, 0xf57d4f7fee6ed178, 0x06f067aa72176fba, 0x0a637dc5a2c898a6,
    0x113f9804bef90dae, 0x1b710b35131c471b, 0x28db77f523047d84, 0x32caab7b40c72493, 0x3c9ebe0a15c9bebc,
    0x431d67c49c100d4c, 0x4cc5d4becb3e42b6, 0x597f299cfc657e2a, 0x5fcb6fab3ad6faec, 0x6c44198c4a475817};

// The padding ends with the message length as a 128-bit number, which takes these 16 bytes.
constexpr std::size_t LENGTH_FIELD_SIZE = 16;

Word readBigEndian(const std::uint8_t* bytes)
{
    Word word = 0;
    // Building the word by shifts gives the same result whatever the byte order of the machine.
    for (std::size_t i = 0; i < sizeof(Word); ++i)
        word = word << 8 | bytes[i];
    return word;
}

void writeBigEndian(Word word, std::uint8_t* bytes)
{
    // The shift runs from 56 down to 0, so the highest byte is written first.
    for (std::size_t i = 0; i < sizeof(Word); ++i)
        bytes[i] = static_cast<std::uint8_t>(word >> (56 - 8 * i));
}

// The first 16 words are the block itself, and each of the other 64 mixes four earlier ones. The
// sums wrap modulo 2^64, as the algorithm requires, so Word must stay an unsigned 64-bit type.
std::array<Word, 80> messageSchedule(const std::uint8_t* block)
{
    std::array<Word, 80> words{};
    Word* const w = words.data();
    for (std::size_t t = 0; t < 16; ++t)
        w[t] = readBigEndian(block + t * sizeof(Word));
    for (std::size_t t = 16; t < 80; ++t) {
        const Word sigma0 = std::rotr(w[t - 15], 1) ^ std::rotr(w[t - 15], 8) ^ (w[t - 15] >> 7);
        const Word sigma1 = std::rotr(w[t - 2], 19) ^ std::rotr(w[t - 2], 61) ^ (w[t - 2] >> 6);
        w[t] = w[t - 16] + sigma0 + w[t - 7] + sigma1;
    }
    return words;
}

} // namespace

void SHA512::init()
{
    m_hash = INITIAL_HASH;
    m_buffered = 0;
    m_messageLength = 0;
}

void SHA512::update(const void* data, std::size_t length)
{
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    m_messageLength += length;

    while (length > 0) {
        // Takes no more than the block has room for. With 100 bytes buffered and 200 arriving, it
        // takes 28 and then 128, each completing a block, and the last 44 stay in the buffer.
        const std::size_t taken = std::min(length, BLOCK_SIZE - m_buffered);
        std::copy_n(bytes, taken, m_buffer.data() + m_buffered);
        m_buffered += taken;
        bytes += taken;
        length -= taken;
        // A full block is processed at once, so fewer than BLOCK_SIZE bytes are buffered between
        // calls. final() relies on this for the place of its marker byte.
        if (m_buffered == BLOCK_SIZE) {
            transform(m_buffer.data(), 1);
            m_buffered = 0;
        }
    }
}

void SHA512::final(Digest& digest)
{
    // The marker byte and the length field must fit behind the message. With 111 bytes left they
    // just fill one block; with 112 a second is needed, so the buffer must have room for two.
    const std::size_t blocks = m_buffered < BLOCK_SIZE - LENGTH_FIELD_SIZE ? 1 : 2;
    std::uint8_t* const end = m_buffer.data() + blocks * BLOCK_SIZE;
    // Clears what earlier blocks left behind. It has to come before the marker, which lies inside
    // the cleared range.
    std::fill(m_buffer.data() + m_buffered, end, std::uint8_t{0});
    m_buffer[m_buffered] = 0x80;
    // The length is counted in bits, so "abc" gives 24. Only the low half of the field is written;
    // the high half keeps the zeros from the fill.
    writeBigEndian(m_messageLength * 8, end - sizeof(Word));
    transform(m_buffer.data(), blocks);

    for (std::size_t i = 0; i < m_hash.size(); ++i)
        writeBigEndian(m_hash[i], digest.data() + i * sizeof(Word));
}

void SHA512::transform(const std::uint8_t* blocks, std::size_t count)
{
    for (std::size_t block = 0; block < count; ++block) {
        const std::array<Word, 80> schedule = messageSchedule(blocks + block * BLOCK_SIZE);
        // These are copies, so `m_hash` still holds the hash from before this block when the
        // result is added below.
        auto [a, b, c, d, e, f, g, h] = m_hash;

        for (std::size_t t = 0; t < schedule.size(); ++t) {
            const Word sum0 = std::rotr(a, 28) ^ std::rotr(a, 34) ^ std::rotr(a, 39);
            const Word sum1 = std::rotr(e, 14) ^ std::rotr(e, 18) ^ std::rotr(e, 41);
            // Takes the bit of `f` where `e` has a 1 and the bit of `g` where it has a 0.
            const Word choice = (e & f) ^ (~e & g);
            // Each bit is the value that at least two of the three words have there.
            const Word majority = (a & b) ^ (a & c) ^ (b & c);
            const Word mixed = h + sum1 + choice + ROUND_CONSTANTS[t] + schedule[t];
            // The moves run from `h` back to `a`, so each word is passed on before it is
            // overwritten. In another order, `e` would lose the old `d` that it is made from.
            h = g;
            g = f;
            f = e;
            e = d + mixed;
            d = c;
            c = b;
            b = a;
            a = mixed + sum0 + majority;
        }

        const std::array<Word, 8> result{a, b, c, d, e, f, g, h};
        // The rounds' result is added to the earlier hash and does not replace it, which chains
        // each block to all those before it.
        for (std::size_t i = 0; i < m_hash.size(); ++i)
            m_hash[i] += result[i];
    }
}

std::string sha512(std::string_view text)
{
    SHA512 hasher;
    hasher.update(text.data(), text.size());
    SHA512::Digest digest{};
    hasher.final(digest);

    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string hex;
    // Each byte becomes two digits, so the 64 bytes of a digest make 128 characters.
    hex.reserve(2 * digest.size());
    for (const std::uint8_t byte : digest) {
        // The high half comes first: 0xaf is written as "af".
        hex += DIGITS[byte >> 4];
        hex += DIGITS[byte & 0xf];
    }
    return hex;
}
