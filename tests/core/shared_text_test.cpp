// Records' texts: shared on copy, shared between equal texts of one load,
// cut from stores that go back to the heap with their last text.

#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <string>
#include <thread>
#include <vector>

#include "core/model/shared_text.h"
#include "read_fixture.h"

namespace brg {
namespace {

TEST(SharedTextTest, ReadsLikeAString) {
  const SharedText empty;
  EXPECT_TRUE(empty.empty());
  EXPECT_STREQ(empty.c_str(), "");
  EXPECT_EQ(SharedText(""), empty);

  const SharedText text = "A quiet room.";
  EXPECT_EQ(text.size(), 13u);
  EXPECT_STREQ(text.c_str(), "A quiet room.");
  EXPECT_EQ(text, std::string("A quiet room."));
  EXPECT_EQ(text, "A quiet room.");
  EXPECT_EQ(std::string_view("A quiet room."), text);
  EXPECT_NE(text, "A quiet room");
  EXPECT_LT(text, SharedText("B"));
  EXPECT_EQ(text + "!", "A quiet room.!");
  EXPECT_EQ("> " + text, "> A quiet room.");
  EXPECT_EQ(std::string("> ") + text, "> A quiet room.");
  EXPECT_EQ(text.find("quiet"), 2u);
  EXPECT_EQ(text.substr(2, 5), "quiet");
  EXPECT_EQ(text.back(), '.');
  std::string appended = "x";
  appended += text;
  EXPECT_EQ(appended, "xA quiet room.");
}

TEST(SharedTextTest, ACopySharesAndANewValueLeavesTheCopyAlone) {
  SharedText a = "The road goes on.";
  SharedText b = a;
  EXPECT_TRUE(a.shares_with(b));
  EXPECT_FALSE(a.held_alone());
  b = "Another road.";
  EXPECT_EQ(a, "The road goes on.");
  EXPECT_TRUE(a.held_alone());
  SharedText moved = std::move(a);
  EXPECT_EQ(moved, "The road goes on.");
  b = moved;
  b = b;  // assigned to itself
  EXPECT_EQ(b, "The road goes on.");
}

TEST(SharedTextTest, EqualTextsOfOneLoadShareTheirBytes) {
  ReadFixture f(AreaFormat::ROM24);
  ASSERT_TRUE(f.open(kRom24Header +
                     "#ROOMS\n"
                     "#100\nRoad~\nA plain stretch of road.\n~\n0 0 1\nD0\nThe road goes on.\n~\n~\n0 0 101\nS\n"
                     "#101\nRoad~\nA plain stretch of road.\n~\n0 0 1\nD2\nThe road goes on.\n~\n~\n0 0 100\nS\n"
                     "#0\n\n#$\n"))
      << f.report();
  const TRoom& first = f.doc->rooms[0];
  const TRoom& second = f.doc->rooms[1];
  EXPECT_TRUE(first.description.shares_with(second.description));
  EXPECT_TRUE(first.exits[kNorth].description.shares_with(second.exits[kSouth].description));
  EXPECT_TRUE(first.name.shares_with(second.name));
}

// Texts made in a pool stay readable after it is gone; the stores they
// were cut from go back to the heap with the last of them, on whatever
// thread lets go of it (areas of a world are read on a thread of their own).
TEST(SharedTextTest, StoresOutliveTheirPoolAndGoBackWithTheLastText) {
  const auto made_in_a_pool = [] {
    std::vector<SharedText> texts;
    TextPool pool;
    TextPool::Scope in_place(pool);
    for (int i = 0; i < 20000; ++i) texts.push_back(SharedText("a thing numbered " + std::to_string(i)));
    texts.push_back(SharedText(std::string(10000, 'x')));  // too long for a store
    return texts;
  };
#if defined(__GLIBC__)
  const size_t before = mallinfo2().uordblks;
#endif
  {
    std::vector<SharedText> texts = made_in_a_pool();
    for (int i = 0; i < 20000; i += 997) EXPECT_EQ(texts[size_t(i)], "a thing numbered " + std::to_string(i));
    EXPECT_EQ(texts.back().size(), 10000u);
    EXPECT_GT(texts[0].heap_bytes(), 0u);      // the first texts take heap blocks of their own
    EXPECT_EQ(texts[19999].heap_bytes(), 0u);  // later ones go with their store
    EXPECT_GT(texts.back().heap_bytes(), 10000u);
    std::vector<SharedText> from_a_thread;
    std::thread([&] { from_a_thread = made_in_a_pool(); }).join();
    EXPECT_EQ(from_a_thread[5], "a thing numbered 5");
  }
#if defined(__GLIBC__)
  EXPECT_NEAR(double(mallinfo2().uordblks), double(before), 16384.0);
#endif
}

}  // namespace
}  // namespace brg
