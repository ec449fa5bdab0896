// Line collection: only what follows a line's first "$" is kept, backspaces
// and line feeds are left out, and a line longer than the buffer is cut
// there but still ended by its own carriage return.

#include "net/line_buffer.h"

#include <gtest/gtest.h>

namespace {

QStringList Collect(const QList<QByteArray>& chunks) {
  TLineBuffer buffer;
  QStringList all;
  for (const QByteArray& chunk : chunks) {
    buffer.Append(chunk);
    all += buffer.Lines();
    buffer.Lines().clear();
  }
  return all;
}

TEST(LineBuffer, CollectsWhatFollowsTheFirstDollar) {
  struct Case {
    QList<QByteArray> chunks;
    QStringList lines;
  } cases[] = {
      {{"go $$_042!\r"}, {"$_042!"}},
      {{"go $_042!\r"}, {"_042!"}},
      {{"no dollar\r"}, {""}},
      {{"$$_12\r"}, {"$_12"}},
      {{"a$b\bc\nd\r\n$x\r"}, {"bcd", "x"}},
      {{"$ab", "cd\r"}, {"abcd"}},
      {{"$ab"}, {}},
      {{"\r\r"}, {"", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(Collect(c.chunks), c.lines) << c.chunks.join("|").toStdString();
}

TEST(LineBuffer, KeepsTheRestAfterTheLastCarriageReturn) {
  TLineBuffer buffer;
  buffer.Append("$one\r$tw");
  EXPECT_EQ(buffer.Lines(), QStringList{"one"});
  EXPECT_EQ(buffer.Count(), 3);
  buffer.Lines().clear();
  buffer.Append("o\r");
  EXPECT_EQ(buffer.Lines(), QStringList{"two"});
  EXPECT_EQ(buffer.Count(), 0);
}

TEST(LineBuffer, AnOverlongLineIsCutAndTheNextLineStartsClean) {
  TLineBuffer buffer;
  buffer.Append("$");
  for (int i = 0; i < 5; ++i) buffer.Append(QByteArray(4096, 'x'));
  EXPECT_EQ(buffer.Count(), TLineBuffer::kCapacity);
  EXPECT_TRUE(buffer.Lines().isEmpty());
  buffer.Append("yyy\r$_123\r");
  ASSERT_EQ(buffer.Lines().size(), 2);
  EXPECT_EQ(buffer.Lines()[0], QString(TLineBuffer::kCapacity - 1, 'x'));
  EXPECT_EQ(buffer.Lines()[1], "_123");
  EXPECT_EQ(buffer.Count(), 0);
}

}  // namespace
