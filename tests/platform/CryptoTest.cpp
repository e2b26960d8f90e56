/*
 * Checks the hex digests and the Base64 coder against fixed vectors, then feeds the decoder
 * malformed text. Decoding yields an optional, so a rejected input stays distinct from an empty
 * result.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Crypto.h"

namespace zel {
namespace {

TEST(CryptoTest, DigestsMatchKnownVectors) {
  EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  // Bytes, not a C string: a NUL does not end the input.
  EXPECT_NE(Sha1Hex(std::string("a\0b", 3)), Sha1Hex("a"));
}

// Leftover bytes decide the padding: "f" leaves one and ends in two signs, "fo" leaves two and
// ends in one.
TEST(CryptoTest, Base64KnownVectorsBothWays) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"abc", "YWJj"},
      {std::string("\xff\xfe\x00", 3), "//4A"},
  };
  for (const auto& [plain, coded] : cases) {
    EXPECT_EQ(Base64Encode(plain), coded) << coded;
    EXPECT_EQ(Base64Decode(coded), plain) << coded;
  }

  std::string all;
  // The cast wraps, so the 769 bytes hold each byte value at least three times, and the odd last
  // byte forces padding.
  for (int i = 0; i < 256 * 3 + 1; ++i) all += static_cast<char>(i);
  EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
}

// Decoding is strict: padding must be complete and last, and line breaks, spaces and the URL-safe
// alphabet are refused.
TEST(CryptoTest, Base64RejectsMalformedInput) {
  const char* bad[] = {
      "Zg=",  "Zg",       "Z===",     "====", "Zm9v\n", " Zm9v",
      "Zm=v", "Zm9v!A==", "Zg==Zg==", "-_8=", "Zm9vY",  "Zm9v====",
  };
  for (const char* text : bad) EXPECT_EQ(Base64Decode(text), std::nullopt) << '"' << text << '"';
}

}  // namespace
}  // namespace zel
