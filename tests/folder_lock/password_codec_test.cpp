/*
 * Checks the reversible password encoding kept in the lock file. ShiftFromKey reduces a key to a
 * shift. EncodePassword writes each character as a decoy byte followed by a carrier byte, both
 * built from the code, the shift and the position. DecodePassword reads back only the carriers.
 * Rounding is half to even, so CanStorePassword and FindPasswordProblem reject passwords whose
 * bytes would overflow or would not decode to themselves, and DescribePasswordProblem words the
 * first such character as a message.
 */
#include "folder_lock/password_codec.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace folder_lock {
namespace {

// Builds a byte string from integer codes, so values above 127 can be written without escapes.
std::string Bytes(std::initializer_list<int> codes) {
  std::string text;
  for (int code : codes) text += static_cast<char>(code);
  return text;
}

TEST(ShiftFromKey, DividesByThreeOrFourUntilAtMostHundred) {
  struct Case {
    std::string key;
    double shift;
  };
  // The shift starts as the sum of the key's unsigned byte codes. While it is above 100, it is
  // divided by three when its rounded value is odd and by four when even. An empty key therefore
  // gives 0.
  const Case cases[] = {
      {"", 0.0},
      {"Brovn518094", 52.125},              // 834 -> 208.5 -> 52.125 (208 is even)
      {"d", 100.0},                         // 100 is not above 100
      {"e", 101.0 / 3.0},                   // odd
      {"33", 25.5},                         // 102 is even
      {Bytes({255, 46}), 301.0 / 12.0},     // 301 odd -> 100.33 rounds to 100, even
      {Bytes({255, 255, 255, 235}), 62.5},  // 1000 -> 250 -> 62.5
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ShiftFromKey(c.key), c.shift) << c.key;
}

TEST(EncodePassword, PutsADecoyBeforeEveryCarrier) {
  struct Case {
    std::string key, password, encoded;
  };
  // Each character yields a decoy of code + shift + position (counted from 1) and then a carrier
  // of code + shift, both rounded half to even. With the empty key, 'a' gives 98 and 97 and 'b'
  // gives 100 and 98.
  const Case cases[] = {
      {std::string(kPasswordKey), "", ""},
      {std::string(kPasswordKey), "a", Bytes({150, 149})},
      {std::string(kPasswordKey), "secret", Bytes({168, 167, 155, 153, 154, 151, 170, 166, 158, 153, 174, 168})},
      {std::string(kPasswordKey), Bytes({0}), Bytes({53, 52})},
      // 1 + 25.5 = 26.5 rounds to the even 26, 2 + 26.5 = 28.5 to 28.
      {"33", Bytes({1}), Bytes({28, 26})},
      {"", "ab", Bytes({98, 97, 100, 98})},
  };
  for (const auto& c : cases) {
    const auto encoded = EncodePassword(c.key, c.password);
    ASSERT_TRUE(encoded) << c.password;
    EXPECT_EQ(*encoded, c.encoded) << c.password;
  }
}

TEST(EncodePassword, GivesNoValueWhenACodeLeavesTheByteRange) {
  // The test key's shift is about 52, so code 202 gives a carrier of 254 and a decoy of 255, the
  // highest that fit.
  const std::string key(kPasswordKey);
  EXPECT_FALSE(EncodePassword(key, Bytes({204})));  // carrier 256
  EXPECT_FALSE(EncodePassword(key, Bytes({203})));  // carrier 255, decoy 256
  EXPECT_TRUE(EncodePassword(key, Bytes({202})));
  // The decoy grows with the position: 'a' + 52 + j passes 255 at j = 107.
  EXPECT_TRUE(EncodePassword(key, std::string(106, 'a')));
  EXPECT_FALSE(EncodePassword(key, std::string(107, 'a')));
}

TEST(DecodePassword, ReadsOnlyTheCarriers) {
  const std::string key(kPasswordKey);
  struct Case {
    std::string encoded, password;
  };
  // Decoding subtracts the shift from the bytes at odd indexes and ignores the decoys. Changed
  // decoys and a trailing unpaired byte therefore leave the result unchanged.
  const Case cases[] = {
      {"", ""},
      {Bytes({168, 167, 155, 153, 154, 151, 170, 166, 158, 153, 174, 168}), "secret"},
      {Bytes({0, 167, 255, 153, 1, 151, 2, 166, 3, 153, 4, 168}), "secret"},  // decoys changed
      {Bytes({1, 52}), Bytes({0})},
      // Odd length 2m + 1: m carriers, whether m is even or odd.
      {Bytes({1}), ""},
      {Bytes({150, 149, 150, 150, 7}), "ab"},
      {Bytes({150, 149, 150, 150, 150, 151, 7}), "abc"},
  };
  for (const auto& c : cases) {
    const auto decoded = DecodePassword(key, c.encoded);
    ASSERT_TRUE(decoded) << c.password;
    EXPECT_EQ(*decoded, c.password);
  }
}

TEST(DecodePassword, GivesNoValueForACarrierBelowTheShift) {
  const std::string key(kPasswordKey);
  // A carrier under the shift would decode below zero, so both 0 and the 51 of '3' fail.
  for (const std::string& damaged : {Bytes({0, 0}), Bytes({150, 149, 150, 51}), std::string("x3")}) {
    EXPECT_FALSE(DecodePassword(key, damaged)) << damaged;
  }
}

TEST(DecodePassword, SwappedCharactersSwapOnlyTheCarriers) {
  const auto ab = EncodePassword(kPasswordKey, "ab");
  const auto ba = EncodePassword(kPasswordKey, "ba");
  ASSERT_TRUE(ab && ba);
  EXPECT_EQ((*ab)[1], (*ba)[3]);
  EXPECT_EQ((*ab)[3], (*ba)[1]);
  // For "ab" the gaps between decoy and carrier are 1 and 2, so the decoy follows the position.
  EXPECT_NE((*ab)[0] - (*ab)[1], (*ab)[2] - (*ab)[3]);  // decoys depend on the position
}

TEST(PasswordCodec, EveryEncodableSingleCharacterComesBack) {
  for (int code = 1; code <= 255; ++code) {
    const std::string password = Bytes({code});
    const auto encoded = EncodePassword(kPasswordKey, password);
    // Codes up to 202 fit in a byte, and each of them also decodes to itself, so storability
    // matches encodability here.
    EXPECT_EQ(encoded.has_value(), code <= 202) << code;
    EXPECT_EQ(CanStorePassword(kPasswordKey, password), code <= 202) << code;
    if (!encoded) continue;
    EXPECT_EQ(DecodePassword(kPasswordKey, *encoded), password) << code;
  }
}

TEST(PasswordCodec, SeededPasswordsComeBack) {
  // The fixed seed keeps the 2000 generated passwords the same on every run.
  std::mt19937 generator(20261212);
  std::uniform_int_distribution<int> length(1, 48);
  std::uniform_int_distribution<int> printable(32, 126);  // every decoy stays below 256
  for (int round = 0; round < 2000; ++round) {
    std::string password;
    for (int i = length(generator); i > 0; --i) password += static_cast<char>(printable(generator));
    const auto encoded = EncodePassword(kPasswordKey, password);
    ASSERT_TRUE(encoded) << password;
    EXPECT_EQ(encoded->size(), 2 * password.size());
    EXPECT_EQ(DecodePassword(kPasswordKey, *encoded), password);
  }
}

TEST(CanStorePassword, RejectsPasswordsThatWouldNotOpenTheLock) {
  // With a shift ending in one half an odd code comes back as its even neighbour.
  EXPECT_FALSE(CanStorePassword("33", Bytes({1})));
  // A shift of 25.5 encodes code 1 as 26, and 26 - 25.5 = 0.5 rounds half to even down to 0.
  EXPECT_EQ(DecodePassword("33", *EncodePassword("33", Bytes({1}))), Bytes({0}));
  EXPECT_TRUE(CanStorePassword("33", Bytes({2})));
  EXPECT_FALSE(CanStorePassword(kPasswordKey, "caf\xE9!!"));  // e acute, 0xE9
  EXPECT_TRUE(CanStorePassword(kPasswordKey, "secret password"));
}

// With today's key a character at position p (from 1) is stored when its
// code plus p is at most 203.
TEST(FindPasswordProblem, NamesTheFirstCharacterThatCannotStandWhereItStands) {
  struct Case {
    std::string password;
    std::optional<PasswordProblem> problem;
  };
  // last_position is 203 minus the code, or 0 when the code is above 202 and no position works.
  // For 'z' (code 122) that gives 81, while 150 spaces of code 32 stay within the limit.
  const Case cases[] = {
      {"secret password", std::nullopt},
      {std::string(106, 'a'), std::nullopt},
      {std::string(107, 'a'), PasswordProblem{107, 'a', 106}},
      {"caf\xE9 au lait", PasswordProblem{4, 0xE9, 0}},  // e acute: code 233
      {Bytes({202}), std::nullopt},                      // 202 + 1
      {Bytes({201, 202}), PasswordProblem{2, 202, 1}},   // 202 + 2
      {std::string(150, ' ') + "z", PasswordProblem{151, 'z', 81}},
  };
  for (const auto& c : cases) {
    const auto problem = FindPasswordProblem(kPasswordKey, c.password);
    EXPECT_EQ(problem.has_value(), CanStorePassword(kPasswordKey, c.password) == false) << c.password;
    ASSERT_EQ(problem.has_value(), c.problem.has_value()) << c.password;
    if (!problem) continue;
    EXPECT_EQ(problem->position, c.problem->position) << c.password;
    EXPECT_EQ(problem->character, c.problem->character) << c.password;
    EXPECT_EQ(problem->last_position, c.problem->last_position) << c.password;
  }
  // A run of 204 - code copies puts its last copy exactly one past the limit, so that copy is the
  // first failing character.
  for (int code = 1; code <= 202; ++code) {
    const auto problem = FindPasswordProblem(kPasswordKey, std::string(204 - code, static_cast<char>(code)));
    ASSERT_TRUE(problem) << code;
    EXPECT_EQ(problem->position, static_cast<std::size_t>(204 - code));
    EXPECT_EQ(problem->last_position, static_cast<std::size_t>(203 - code));
  }
}

TEST(DescribePasswordProblem, SaysWhichCharacterOrWhichLength) {
  EXPECT_EQ(DescribePasswordProblem(kPasswordKey, std::string(107, 'a')),
            "the character \"a\" cannot be stored at position 107: the later a character stands, the lower its "
            "code must be, and \"a\" can stand at most at position 106, so the password is too long for its "
            "characters");
  // A character that has no valid position gets its code in the message instead of a length hint,
  // and it is shown as é rather than as the raw byte.
  EXPECT_EQ(DescribePasswordProblem(kPasswordKey, "caf\xE9 au lait"),
            "the character \"\u00e9\" (code 233) cannot be stored at any position: the lock file holds characters "
            "of code 202 at most, and lower ones the later they stand");
}

}  // namespace
}  // namespace folder_lock
