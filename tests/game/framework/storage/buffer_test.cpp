/*
 * Writes values into a buffer of fixed size, reads them back and compares the bytes between.
 * Numbers are stored with the lowest byte first, and a text as one byte of length followed by its
 * UTF-8. Reader and writer each move a position on as they go, and refuse to pass the end.
 */
#include <array>

#include "game/framework/storage/buffer_reader.h"
#include "game/framework/storage/buffer_writer.h"
#include "support/engine_test.h"

namespace Quorvel {
namespace {

using BufferTest = EngineTest;

TEST_F(BufferTest, EveryValueHasItsWireFormAndReadsBack) {
  BufferWriter writer(64);
  writer.Bool(true).Byte(200).Sbyte(-1).Char(u'€').Short(-2).Ushort(0x1234).Int(1).Uint(0xF1020304).Float(1);
  writer.Long(-2).Ulong(0x0102030405060708).String("é").String("");
  EXPECT_EQ(fmt::format("{:02X}", fmt::join(writer.GetBytes(), "")),
            "01C8FFAC20FEFF341201000000040302F10000803FFEFFFFFFFFFFFFFF080706050403020102C3A900");

  BufferReader reader(writer.GetBytes());
  // A byte other than 0 and 1 must still be read as true.
  reader.Bytes()[0] = 2;
  EXPECT_TRUE(reader.Bool());
  EXPECT_EQ(reader.Byte(), 200);
  EXPECT_EQ(reader.Sbyte(), -1);
  EXPECT_EQ(reader.Char(), u'€');
  EXPECT_EQ(reader.Short(), -2);
  EXPECT_EQ(reader.Ushort(), 0x1234);
  EXPECT_EQ(reader.Int(), 1);
  EXPECT_EQ(reader.Uint(), 0xF1020304);
  EXPECT_EQ(reader.Float(), 1);
  EXPECT_EQ(reader.Long(), -2);
  EXPECT_EQ(reader.Ulong(), 0x0102030405060708u);
  EXPECT_EQ(reader.String(), "é");
  EXPECT_EQ(reader.String(), "");
  EXPECT_EQ(reader.Remaining(), 0);
}

TEST_F(BufferTest, VectorsGoInTheOrderXYZWAndQuantiseHalvesToEven) {
  // The constructor takes w first, but the wire has it last: 1, 2, 3, 4.
  const Quat wFirst(4, 1, 2, 3);
  BufferWriter writer(128);
  writer.Vector2({1, 2}).Vector3({1, 2, 3}).Vector4({1, 2, 3, 4}).Quaternion(wFirst);
  // Scaled by 2 the parts are 2.5, 3.5 and -2.5, which become 2, 4 and -2.
  writer.Vector3({1.25f, 1.75f, -1.25f}, 2).Quaternion(wFirst, 10);

  BufferReader reader(writer.GetBytes());
  std::array<float, 13> floats{};
  std::array<int16_t, 7> shorts{};
  reader.Read(floats, sizeof floats).Read(shorts, sizeof shorts);
  EXPECT_THAT(floats, testing::ElementsAre(1, 2, 1, 2, 3, 1, 2, 3, 4, 1, 2, 3, 4));
  EXPECT_THAT(shorts, testing::ElementsAre(2, 4, -2, 10, 20, 30, 40));
  EXPECT_EQ(writer.Reset().Append(floats, sizeof floats).Append(shorts, sizeof shorts).GetBytes(), reader.Bytes());

  EXPECT_EQ(reader.Reset().Vector2(), Vec2(1, 2));
  EXPECT_EQ(reader.Vector3(), Vec3(1, 2, 3));
  EXPECT_EQ(reader.Vector4(), Vec4(1, 2, 3, 4));
  EXPECT_EQ(reader.Quaternion(), wFirst);
  // The rounding is not undone: 2, 4 and -2 are only divided by 2 again.
  EXPECT_EQ(reader.Vector3(2), Vec3(1, 2, -1));
  EXPECT_EQ(reader.Quaternion(10), wFirst);
}

TEST_F(BufferTest, PassingTheEndThrowsAndMovesNothing) {
  BufferWriter writer(5);
  writer.Byte(9);
  EXPECT_THROW(writer.Vector2({}), std::out_of_range);
  // Four bytes are free, but the length byte makes this text five.
  EXPECT_THROW(writer.String("four"), std::out_of_range);
  // There is room for two bytes here, but the source holds only one.
  EXPECT_THROW(writer.AppendBytes(ByteArray{1}, 2), std::out_of_range);
  EXPECT_THROW(writer.SetLength(6), std::out_of_range);
  // Exactly fills the four bytes left, which shows that none of the refused writes took any.
  EXPECT_EQ(writer.Int(0).Length(), 5);

  BufferReader reader(writer.GetBytes());
  ByteArray small(1);
  EXPECT_THROW(reader.Vector2(), std::out_of_range);
  EXPECT_THROW(reader.ReadBytes(small, 2), std::out_of_range);
  EXPECT_THROW(reader.SetPosision(-1), std::out_of_range);
  EXPECT_EQ(reader.Posision(), 0);
  EXPECT_THROW(reader.String(), std::out_of_range);
  // The 9 written first is read as a length, and only then are the four bytes left found too few,
  // so that one byte is used up.
  EXPECT_EQ(reader.Posision(), 1);
}

TEST_F(BufferTest, AnOverlongTextIsCutBetweenCharactersAndSparesTheRest) {
  const std::string start(254, 'x');
  // The first text is 255 bytes, the most that one length byte can tell. The second would be 256,
  // and as é takes two bytes, all of it is dropped and 254 remain.
  BufferReader reader(BufferWriter(600).String(start + "y").String(start + "é").Int(7).GetBytes());
  EXPECT_EQ(reader.String(), start + "y");
  EXPECT_EQ(reader.String(), start);
  EXPECT_EQ(reader.Int(), 7);
  EXPECT_THAT(Logged(), testing::ElementsAre(testing::HasSubstr("256 bytes")));
}

}  // namespace
}  // namespace Quorvel
