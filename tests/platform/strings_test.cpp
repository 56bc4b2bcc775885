/*
 * Fixes the rules for turning text into numbers and for cutting, comparing and joining strings.
 * The number tests run tables of input and expected value through one loop and print the failing
 * text. The others state single calls, with positions that count from one and 0 standing for not
 * found.
 */
#include <gtest/gtest.h>

#include "platform/strings.h"

namespace {

struct NumberCase {
  const char* text;
  long long asInt;
};

TEST(TextToNumber, IntegersFollowTheGameRules) {
  // Reading stops at the first character that does not fit, and no digits at all gives 0. A
  // percent sign starts binary and a dollar sign hexadecimal. Values too wide for 32 bits keep
  // their low bits: 4294967297 is 2^32 + 1 and becomes 1.
  const NumberCase cases[] = {
      {"42", 42},          {"  \t-17", -17},  {"+8", 8},        {"%1011", 11},  {"-%11", -3},
      {"$ff", 255},        {"$7FFFFFFF", 2147483647},            {"12abc", 12},  {"3.9", 3},
      {"", 0},             {"abc", 0},        {"-", 0},         {"$", 0},       {"%2", 0},
      {"$FFFFFFFF", -1},   {"4294967297", 1}, {" 0x10", 0},     {"1 2", 1},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(StringToInt(c.text), static_cast<int>(c.asInt)) << c.text;
}

TEST(TextToNumber, LongsKeepSixtyFourBits) {
  EXPECT_EQ(StringToLong("4294967297"), 4294967297LL);
  EXPECT_EQ(StringToLong("-$100000000"), -4294967296LL);
  EXPECT_EQ(StringToLong("x"), 0);
}

TEST(TextToNumber, FloatsReadOnlyTheDecimalForm) {
  // Words such as inf and nan, and the 0x form, would be accepted by the C library's strtof, but
  // here they give 0 from whatever precedes the first unfit character. An exponent without digits
  // is ignored, so "2e" is 2.
  const std::pair<const char*, float> cases[] = {
      {"1.5", 1.5f}, {" -0.25xyz", -0.25f}, {".5", 0.5f},  {"2e3", 2000.0f}, {"2e", 2.0f},
      {"inf", 0.0f}, {"nan", 0.0f},          {"0x10", 0.0f}, {"$10", 16.0f},  {"", 0.0f},
  };
  for (const auto& [text, value] : cases) EXPECT_FLOAT_EQ(StringToFloat(text), value) << text;
}

TEST(Strings, CompareByUnsignedCodeThenLength) {
  EXPECT_EQ(CompareStrings("abc", "abc"), 0);
  EXPECT_LT(CompareStrings("ab", "abc"), 0);
  EXPECT_GT(CompareStrings("b", "abc"), 0);
  EXPECT_LT(CompareStrings("B", "a"), 0);  // case-sensitive
  // As a signed char, 0xE9 would be negative and sort before z, so the comparison must use
  // unsigned bytes.
  EXPECT_GT(CompareStrings("\xE9", "z"), 0);  // codes above 127 sort last
}

TEST(Strings, PiecesCountFromOne) {
  EXPECT_EQ(SubstringAt("LV001.LEV", 3, 3), "001");
  EXPECT_EQ(SubstringAt("abc", 2), "bc");
  // Position 0 lies before the first character but still uses up one of the two requested, so only
  // the a remains.
  EXPECT_EQ(SubstringAt("abc", 0, 2), "a");
  EXPECT_EQ(SubstringAt("abc", 5, 1), "");
  EXPECT_EQ(FirstChars("abc", 5), "abc");
  EXPECT_EQ(FirstChars("abc", -1), "");
  EXPECT_EQ(LastChars("Data.pak", 4), ".pak");
  EXPECT_EQ(LastChars("ab", 4), "ab");
  EXPECT_EQ(FindText("a=b=c", "="), 2);
  // The search starts at position 3, but the result counts from the start of the whole text.
  EXPECT_EQ(FindText("a=b=c", "=", 3), 4);
  EXPECT_EQ(FindText("abc", "x"), 0);
  EXPECT_EQ(FindText("abc", "c", 9), 0);
  EXPECT_EQ(FirstCharCode(""), -1);
  EXPECT_EQ(FirstCharCode("\xFF"), 255);
  // Only the low byte of the code is kept: 321 becomes 65.
  EXPECT_EQ(StringFromCharCode(256 + 65), "A");
}

TEST(Strings, CaseTrimAndSplit) {
  EXPECT_EQ(StringToLower("Music\\Blip1.WAV"), "music\\blip1.wav");
  EXPECT_EQ(StringToUpper("first.nja"), "FIRST.NJA");
  // Control characters are trimmed together with spaces, while the space between x and y stays.
  EXPECT_EQ(StringTrim(std::string("\x01 \tx y\r\n ", 9)), "x y");
  EXPECT_EQ(StringTrim("   "), "");
  EXPECT_EQ(StringSplit("a=b=c", "="), (std::vector<std::string>{"a", "b", "c"}));
  // A separator at either edge still yields an empty piece on its outer side.
  EXPECT_EQ(StringSplit("=", "="), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(StringSplit("abc", "="), (std::vector<std::string>{"abc"}));
  EXPECT_EQ(StringSplit("a::b", "::"), (std::vector<std::string>{"a", "b"}));
}

TEST(Strings, NumbersToText) {
  EXPECT_EQ(StringFromInt(-120), "-120");
  EXPECT_EQ(StringFromInt(1LL << 40), "1099511627776");
  EXPECT_FLOAT_EQ(StringToFloat(StringFromFloat(0.1f)), 0.1f);
}

}  // namespace
