/*
 * Pins down how the containers behave when changed in the middle of a walk, and how they order
 * their contents. The walking tests alter a TList inside a range-based for loop and then compare
 * the visited values with what remains. The sorting and key tests attach letters or odd keys to
 * make the order of near-equal entries visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/list.h"

namespace {

TEST(TList, RemovingTheCurrentElementKeepsTheWalkGoing) {
  TList<int> list;
  for (int i = 1; i <= 6; ++i) list.AddLast(i);
  std::vector<int> visited;
  for (int v : list) {
    visited.push_back(v);
    if (v % 2 == 0) list.Remove(v);
    // The walk goes 1, 2 (removed), 3 (which removes 4), 5, 6 (removed). So 4 is never visited
    // although it was next in line, and 1, 3, 5 remain.
    if (v == 3) list.Remove(4);  // the next one goes too
  }
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 5, 6}));
  EXPECT_EQ(list.ToArray(), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(list.Count(), 3);
}

TEST(TList, ElementsAddedDuringAWalkAreSeen) {
  TList<int> list;
  list.AddLast(1);
  std::vector<int> visited;
  for (int v : list) {
    visited.push_back(v);
    // 1 appends 2, 2 appends 3, and 3 appends nothing, so the walk ends by itself.
    if (v < 3) list.AddLast(v + 1);
  }
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 3}));
}

TEST(TList, ClearingDuringAWalkEndsIt) {
  TList<int> list;
  for (int i = 0; i < 4; ++i) list.AddLast(i);
  int steps = 0;
  for (int v : list) {
    (void)v;
    ++steps;
    list.Clear();
  }
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(list.IsEmpty());
}

TEST(TList, SortIsStableBothWays) {
  TList<std::pair<int, char>> list;
  for (auto p : std::vector<std::pair<int, char>>{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {3, 'e'}}) list.AddLast(p);
  auto byNumber = [](const std::pair<int, char>& a, const std::pair<int, char>& b) { return a.first - b.first; };
  std::string order;
  list.Sort(byNumber);
  for (auto& p : list) order += p.second;
  EXPECT_EQ(order, "bdace");
  order.clear();
  list.Sort(byNumber, false);
  for (auto& p : list) order += p.second;
  // Descending order still keeps equal numbers in their earlier order, a before c and b before d.
  // Simply reversing the ascending result would give "ecadb".
  EXPECT_EQ(order, "eacbd");
}

TEST(TMap, KeysInCompareStringsOrder) {
  TMap<int> map;
  for (const char* key : {"b", "", "B", "ab", "a", "\xE9"}) map.Insert(key, 1);
  EXPECT_EQ(map.Keys(), (std::vector<std::string>{"", "B", "a", "ab", "b", "\xE9"}));
  map.Insert("a", 7);
  EXPECT_EQ(map.ValueForKey("a"), 7);
  // Keys are case-sensitive, and a missing key gives the value type's zero.
  EXPECT_EQ(map.ValueForKey("A"), 0);
}

}  // namespace
