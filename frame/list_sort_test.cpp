#include "frame/list_sort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vendral {
namespace {

NodeList Rows(const std::vector<std::vector<std::string>>& rows) {
  NodeList list;
  for (const auto& columns : rows) list.push_back(ListNode{columns});
  return list;
}

std::vector<std::string> Column(const NodeList& list, size_t column) {
  std::vector<std::string> texts;
  for (const ListNode& node : list) texts.push_back(node.Text(column));
  return texts;
}

struct SortCase {
  const char* name;
  std::vector<std::string> texts;
  bool descending;
  std::vector<std::string> expected;
};

class SortRowsTest : public testing::TestWithParam<SortCase> {};

TEST_P(SortRowsTest, OrdersTheColumn) {
  const SortCase& c = GetParam();
  NodeList list;
  for (const std::string& text : c.texts) list.push_back(ListNode{{"x", text}});
  SortRows(list, 1, c.descending);
  EXPECT_EQ(Column(list, 1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortRowsTest,
    testing::Values(
        SortCase{"NumbersByValue", {"10", "9", "100", "007"}, false, {"007", "9", "10", "100"}},
        SortCase{"NumbersLongerThanAnyInteger",
                 {"123456789012345678901234567890", "99"},
                 false,
                 {"99", "123456789012345678901234567890"}},
        SortCase{"NumbersBeforeTextsAndBlanks", {"b", "12", "", "3"}, false, {"3", "12", "", "b"}},
        SortCase{"CaseIgnored",
                 {"dos.xml", "Exec.xml", "asl.xml"},
                 false,
                 {"asl.xml", "dos.xml", "Exec.xml"}},
        SortCase{"Falling", {"1", "3", "2"}, true, {"3", "2", "1"}}),
    [](const testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST(SortRows, EqualRowsKeepTheirOrderEitherWayRound) {
  NodeList list = Rows({{"first", "a"}, {"second", "A"}, {"third", "b"}});
  SortRows(list, 1, false);
  EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"first", "second", "third"}));
  SortRows(list, 1, true);
  EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"third", "first", "second"}));
}

TEST(SortRows, AColumnARowLacksSortsAsBlank) {
  NodeList list = Rows({{"a", "2"}, {"b"}, {"c", "1"}});
  SortRows(list, 1, false);
  EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"c", "a", "b"}));
}

}  // namespace
}  // namespace vendral
