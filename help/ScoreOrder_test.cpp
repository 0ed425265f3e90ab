#include <gtest/gtest.h>

#include <list>

#include "help/HelpList.h"

namespace vendral {
namespace {

// InsertByScore as written: a score of 0 goes directly below the heading,
// any other before the first node whose score is not smaller, else last.
std::vector<size_t> InsertOneByOne(const std::vector<int32_t>& scores) {
  std::list<size_t> list;
  for (size_t i = 0; i < scores.size(); ++i) {
    auto at = list.begin();
    if (scores[i] != 0) {
      while (at != list.end() && scores[*at] < scores[i]) ++at;
    }
    list.insert(at, i);
  }
  return {list.begin(), list.end()};
}

TEST(ScoreOrder, SameAsInsertingOneByOne) {
  const std::vector<std::vector<int32_t>> cases = {
      {}, {5}, {9, 1, 0, 5, 0, 9, 1, 41}, {3, 3, 3}, {0, 0, 7, 0},
  };
  for (const auto& scores : cases) {
    EXPECT_EQ(ScoreOrder(scores), InsertOneByOne(scores)) << scores.size();
  }
  std::vector<int32_t> many;
  for (int i = 0; i < 500; ++i) many.push_back((i * 7919) % 13);
  EXPECT_EQ(ScoreOrder(many), InsertOneByOne(many));
}

}  // namespace
}  // namespace vendral
