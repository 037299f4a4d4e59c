/*
 * Checks SHA-512 digests against published values, against the sha512sum tool, and against each
 * other when a message arrives in pieces. Lengths matter more here than contents: the hash works
 * in blocks of 128 bytes, and its padding takes at least one byte plus 16 for the message length.
 * The comparison with the tool needs a shell that can find sha512sum.
 */
#include "utils/SHA512.h"

#include "engine/core/Files.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

std::string bytesOfLength(std::size_t length)
{
    std::string bytes;
    // 37 is odd, so the low byte runs through all 256 values before it repeats, and adding the
    // length gives messages of different sizes different beginnings.
    for (std::size_t i = 0; i < length; ++i)
        bytes += static_cast<char>(i * 37 + length);
    return bytes;
}

std::string digestFromSystemTool(const std::string& bytes)
{
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "message";
    EXPECT_TRUE(engine::writeFileAtomically(file, bytes));

    std::string digest(128, ' ');
    // The tool prints the 128 hex digits first and a name after them, so reading 128 characters
    // takes just the digest. The folder object lives until the function returns, which keeps the
    // message there for the tool.
    FILE* output = popen(("sha512sum < '" + file.string() + "'").c_str(), "r");
    EXPECT_EQ(std::fread(digest.data(), 1, digest.size(), output), digest.size());
    pclose(output);
    return digest;
}

TEST(SHA512Test, GivesThePublishedDigests)
{
    EXPECT_EQ(sha512(""), "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce"
                          "47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e");
    EXPECT_EQ(sha512("abc"), "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
                             "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
    // These are 112 bytes, which need 129 with the least padding and therefore a second block.
    EXPECT_EQ(sha512("abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmn"
                     "hijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu"),
              "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018"
              "501d289e4900f7e4331b99dec4b5433ac7d329eeb6dd26545e96e55b874be909");
    EXPECT_EQ(sha512(std::string(1'000'000, 'a')), "e718483d0ce769644e2e42c7bc15b4638e1f98b13b2044285632a803afa973eb"
                                                   "de0ff244877ea60a4cb0432ce577c31beb009c5c2c49aa2e4eadb217ad8cc09b");
}

TEST(SHA512Test, AgreesWithTheSystemToolAroundThePaddingBoundaries)
{
    // 111 + 1 + 16 = 128 just fills one block, and 112 spills over; 239 and 240 repeat this one
    // block later.
    for (const std::size_t length : {1, 110, 111, 112, 113, 127, 128, 129, 239, 240, 255, 256, 257})
        EXPECT_EQ(sha512(bytesOfLength(length)), digestFromSystemTool(bytesOfLength(length))) << length << " bytes";
}

TEST(SHA512Test, TakesAMessageInPiecesOfAnySize)
{
    const std::string message = bytesOfLength(700);
    SHA512 hasher;
    // One hasher serves every run, so init() has to clear whatever the run before left behind.
    const auto digestInPieces = [&](std::size_t pieceSize) {
        hasher.init();
        for (std::size_t start = 0; start < message.size(); start += pieceSize)
            hasher.update(message.data() + start, std::min(pieceSize, message.size() - start));
        SHA512::Digest digest{};
        hasher.final(digest);
        return digest;
    };

    for (const std::size_t pieceSize : {1, 7, 127, 128, 129, 300})
        EXPECT_EQ(digestInPieces(pieceSize), digestInPieces(message.size())) << pieceSize;
}

} // namespace
