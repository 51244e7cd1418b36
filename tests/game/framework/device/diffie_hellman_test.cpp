/*
 * Checks a letter-by-letter key exchange, the cipher that uses its result, and the decimal big
 * numbers beneath both. Each side raises the other's public values to its own secret exponents, so
 * both reach the same key.
 */
#include "game/framework/device/diffie_hellman.h"

#include "support/engine_test.h"

namespace Quorvel::DiffieHellman {
namespace {

using DiffieHellmanTest = EngineTest;

TEST_F(DiffieHellmanTest, BothSidesDeriveOneKey) {
  EXPECT_EQ(BytesToText(Service::PublicKey(TextToBytes("AGP"), 5, 23)), "BIT");

  const ByteArray mine = Service::SecretKey(300);
  const ByteArray yours = Service::SecretKey(300);
  EXPECT_NE(mine, yours);
  // With 300 letters, both ends of the range A to Y are practically certain to be drawn.
  EXPECT_EQ(std::ranges::min(mine), 'A');
  EXPECT_EQ(std::ranges::max(mine), 'Y');
  const ByteArray myKey = Service::FinalKey(mine, Service::PublicKey(yours, 6, 251), 251);
  const ByteArray yourKey = Service::FinalKey(yours, Service::PublicKey(mine, 6, 251), 251);
  EXPECT_EQ(myKey, yourKey);
  // Bytes are added and wrap at 256: 250 + 10 = 260 becomes 4.
  EXPECT_EQ(Service::Encrypt(ByteArray{250}, ByteArray{10}), ByteArray{4});
  EXPECT_EQ(Service::Decrypt(Service::Encrypt(mine, myKey), yourKey), mine);
}

TEST_F(DiffieHellmanTest, BigNumbersKeepTheirDigits) {
  // Digits are stored lowest first and closed by kEnd, so 1024 begins with 4.
  EXPECT_THAT(std::span<const uint8_t>(Service::Power(2, 10).number.data(), 5),
              testing::ElementsAre(4, 2, 0, 1, Bigint::kEnd));
  EXPECT_EQ(Service::Power(255, 24).Length(), 58u);
  EXPECT_EQ(Bigint().Power(UINT32_MAX, 2).Mode(100'000), 17025u);
  EXPECT_EQ(Bigint(1024).Mode(7), 2u);
  // A default number has one digit, but one built from 0 has none.
  EXPECT_EQ(Bigint().Length(), 1u);
  EXPECT_EQ(Bigint(0).Length(), 0u);
}

TEST_F(DiffieHellmanTest, WhatDoesNotFitThrows) {
  // The limit is 127 digits: 10 to the 126th just fits, and one more power throws.
  EXPECT_EQ(Service::Power(10, 126).Length(), 127u);
  EXPECT_THROW(Service::Power(10, 127), std::out_of_range);
  EXPECT_THROW(Bigint(1).Mode(0), std::invalid_argument);
  EXPECT_THROW(Service::FinalKey(TextToBytes("AB"), TextToBytes("A"), 23), std::out_of_range);
  EXPECT_THROW(Service::Encrypt(ByteArray{1}, {}), std::invalid_argument);
}

}  // namespace
}  // namespace Quorvel::DiffieHellman
