// A file is read in windows as the readers go: what they see of it, the
// places they come back to, the lines a report names and the line ends are
// those of the same text held whole in memory.

#include "core/io/read/text_stream.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "read_fixture.h"

namespace brg {
namespace {

constexpr size_t kWindow = TextStream::kWindowBytes;

// Lines of many lengths and both ends, with a '~' now and then, until the
// text is `windows` windows long.
std::string text_of_windows(double windows) {
  std::string text;
  for (size_t i = 0; text.size() < size_t(windows * double(kWindow)); ++i) {
    text.append(i * 7 % 97, char('a' + i % 26));
    if (i % 5 == 0) text += '~';
    text += i % 3 ? "\r\n" : "\n";
  }
  return text;
}

TEST(TextStreamTest, BytesPlacesAndLinesAreThoseOfTheWholeText) {
  TempDir files;
  const std::string text = text_of_windows(3.5);
  TextStream in;
  ASSERT_TRUE(in.load_file(files.write("a.are", text)));
  size_t newlines = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    ASSERT_EQ(in.get(), static_cast<unsigned char>(text[i])) << i;
    ASSERT_EQ(in.tell(), i + 1);
    // Just after a window was read on, the byte before it is still there.
    if (const size_t at = i % kWindow; at <= 1 || at == kWindow - 1) {
      EXPECT_EQ(in.newlines_before(i), newlines) << i;
      in.unget();
      EXPECT_EQ(in.tell(), i) << i;
      EXPECT_EQ(in.get(), static_cast<unsigned char>(text[i])) << i;
    }
    newlines += text[i] == '\n';
  }
  EXPECT_FALSE(in.eof());
  EXPECT_EQ(in.get(), TextStream::kEof);
  EXPECT_TRUE(in.eof());
  EXPECT_FALSE(in.failed());
  EXPECT_EQ(in.tell(), text.size());
}

// The pieces up to each '~', read from a file and from memory, with a get
// and a put-back between them.
std::vector<std::pair<std::string, size_t>> pieces(TextStream& in) {
  std::vector<std::pair<std::string, size_t>> result;
  for (bool more = true; more;) {
    std::string piece;
    more = in.take_until('~', piece);
    result.emplace_back(piece, in.tell());
    if (in.get() != TextStream::kEof) in.unget();
  }
  return result;
}

TEST(TextStreamTest, TakeUntilCrossesWindowEnds) {
  std::string text(3 * kWindow + 100, 'x');
  for (size_t i = 0; i < text.size(); i += 61) text[i] = '\n';
  // Delimiters on both sides of a window's end, on it, and a piece longer
  // than a window; the text ends without one.
  for (size_t at : {size_t(5), kWindow - 2, kWindow - 1, kWindow, kWindow + 1, 2 * kWindow + 5})
    text[at] = '~';
  TempDir files;
  TextStream from_file;
  ASSERT_TRUE(from_file.load_file(files.write("a.are", text)));
  TextStream in_memory(text);
  EXPECT_EQ(pieces(from_file), pieces(in_memory));
  EXPECT_TRUE(from_file.eof());
}

TEST(TextStreamTest, AMarkHoldsItsPlaceWhileTheReaderLooksAhead) {
  TempDir files;
  const std::string text = text_of_windows(4.2);
  TextStream in;
  ASSERT_TRUE(in.load_file(files.write("a.are", text)));
  auto read_on = [&](size_t count) {
    for (size_t i = 0; i < count; ++i) {
      const size_t at = in.tell();
      ASSERT_EQ(in.get(), static_cast<unsigned char>(text[at])) << at;
    }
  };
  read_on(1000);
  {
    // Further than a window ahead: the window grows to keep the place.
    TextStream::Mark outer(in);
    read_on(kWindow / 2);
    {
      TextStream::Mark inner(in);
      read_on(2 * kWindow);
      inner.go_back();
      EXPECT_EQ(in.tell(), 1000 + kWindow / 2);
    }
    read_on(kWindow);
    outer.go_back();
    EXPECT_EQ(in.tell(), 1000u);
    EXPECT_EQ(in.newlines_before(1000), size_t(std::count(text.begin(), text.begin() + 1000, '\n')));
  }
  read_on(text.size() - 1000);
  EXPECT_EQ(in.get(), TextStream::kEof);
  EXPECT_FALSE(in.failed());
}

TEST(TextStreamTest, LineEndsAreDecidedAsForTheWholeText) {
  std::string lf_then_crlf(kLineEndingSampleBytes - 10, 'x');
  lf_then_crlf += "\n";
  for (int i = 0; i < 5000; ++i) lf_then_crlf += "line\r\n";
  const std::string cases[] = {"", "no line end", "a\r\nb\r\nc\n", text_of_windows(1.5), lf_then_crlf};
  TempDir files;
  for (const std::string& text : cases) {
    TextStream in;
    ASSERT_TRUE(in.load_file(files.write("a.are", text)));
    EXPECT_EQ(in.line_ending(), detect_line_ending(text)) << text.substr(0, 20);
    EXPECT_EQ(TextStream(text).line_ending(), detect_line_ending(text)) << text.substr(0, 20);
  }
}

TEST(TextStreamTest, NoRegularFileIsReadAndTheStreamKeepsWhatItHad) {
  TempDir files;
  const std::string fifo = files.file("pipe.are");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {files.file("missing.are"), files.path(), fifo}) {
    TextStream in("kept");
    EXPECT_FALSE(in.load_file(path)) << path;
    EXPECT_EQ(in.get(), 'k') << path;
  }
  TextStream empty("kept");
  EXPECT_TRUE(empty.load_file(files.write("empty.are", "")));
  EXPECT_EQ(empty.get(), TextStream::kEof);
}

// A Merc area of `rooms` rooms of one size each; the room at `bad` (if any)
// ends in a flag no reader takes.
std::string area_of_rooms(int rooms, int bad = -1) {
  std::string text = kMercHeader + "#ROOMS\n";
  for (int i = 0; i < rooms; ++i) {
    text += "#" + std::to_string(10000 + i) + "\nA room~\nOf plain words, in a line or two.\r\n~\n0 0 0\n";
    text += i == bad ? "X\n" : "S\n";
  }
  return text + "#0\n\n#$\n";
}

// Enough of them for three windows.
constexpr int kRooms = int(3 * kWindow / 50);

TEST(TextStreamTest, ReportsFromAFileNameTheLinesOfTheTextInMemory) {
  // The rooms nearest a window's end, one of which crosses it.
  const size_t room_bytes = area_of_rooms(2).size() - area_of_rooms(1).size();
  const int at_window_end = int((kWindow - kMercHeader.size()) / room_bytes);
  const std::string whole = area_of_rooms(kRooms);
  std::vector<std::string> texts = {whole, whole.substr(0, whole.size() - 1000)};
  for (int bad : {10, at_window_end - 1, at_window_end, at_window_end + 1, 2 * at_window_end, kRooms - 1})
    texts.push_back(area_of_rooms(kRooms, bad));
  for (const std::string& text : texts) {
    ReadFixture from_file;
    ReadFixture in_memory;
    EXPECT_EQ(from_file.open(text), in_memory.load(text));
    EXPECT_EQ(from_file.report(), in_memory.report());
    EXPECT_EQ(from_file.doc->rooms.size(), in_memory.doc->rooms.size());
  }
}

// #AREADATA is told apart by reading ahead to its End and coming back: the
// look-ahead crosses a window's end, and reaches further than a window.
TEST(TextStreamTest, TheAreadataLookAheadComesBackAcrossWindows) {
  const std::string long_text(kWindow + 1000, 'n');
  const std::string helps = "#HELPS\n0 PAD~\n" + std::string(kWindow - 40, 'h') + "~\n0 $~\n\n";
  const std::string cases[] = {
      helps + "#AREADATA\nName Lane~\nBuilders Ann~\nVNUMs 9800 9809\nEnd\n\n#$\n",
      "#AREADATA\nName " + long_text + "~\nBuilders Ann~\nVNUMs 9800 9809\nEnd\n\n#$\n",
      helps + "#AREADATA\nRepop " + long_text + "~\nTimezone 2\nEnd\n\n#$\n",
  };
  for (const std::string& text : cases) {
    ReadFixture from_file(AreaFormat::ROM24);
    ReadFixture in_memory(AreaFormat::ROM24);
    ASSERT_TRUE(in_memory.load(text)) << in_memory.report();
    ASSERT_TRUE(from_file.open(text)) << from_file.report();
    EXPECT_EQ(from_file.doc->read_format, in_memory.doc->read_format);
    EXPECT_EQ(from_file.doc->short_name, in_memory.doc->short_name);
    EXPECT_EQ(from_file.doc->olc.builders, in_memory.doc->olc.builders);
    EXPECT_EQ(from_file.doc->area_data.repop, in_memory.doc->area_data.repop);
    EXPECT_EQ(from_file.doc->area_data.timezone, in_memory.doc->area_data.timezone);
  }
}

// The file is cut short after its first window was read: the load ends in
// a report (naming no line, as the file could not be read on), not in a
// document of half the rooms.
TEST(TextStreamTest, AFileCutShortWhileItIsReadEndsInALoadReport) {
  const std::string text = area_of_rooms(kRooms);
  for (off_t left : {off_t(0), off_t(kWindow / 2), off_t(kWindow + kWindow / 2)}) {
    ReadFixture f;
    const std::string path = f.files.write("cut.are", text);
    TextStream in;
    ASSERT_TRUE(in.load_file(path));
    ASSERT_EQ(truncate(path.c_str(), left), 0);
    EXPECT_FALSE(load_area(*f.doc, in, f.files.path())) << left;
    EXPECT_TRUE(in.failed()) << left;
    EXPECT_EQ(f.field("Section"), "#ROOMS") << left;
    EXPECT_EQ(f.line(), 0) << left;
    ASSERT_EQ(f.app.ui.log.size(), 1u) << left;
    EXPECT_EQ(f.app.ui.log[0].caption, kCaptionUnhandled);
  }
}

}  // namespace
}  // namespace brg
