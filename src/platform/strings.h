#pragma once
// Text helpers. A std::string holds one byte per character (codes 0-255,
// read as unsigned); positions are 1-based where the game's rules count so.
#include <string>
#include <vector>

// <0, 0 or >0 by the first differing (unsigned) character; a shorter text
// that begins the longer one sorts first. Case-sensitive.
int CompareStrings(const std::string& a, const std::string& b);
std::string ConcatStrings(const std::string& a, const std::string& b);
// count characters from the 1-based position; a negative count runs to the end.
std::string SubstringAt(const std::string& s, int position, int count = -1);
std::string FirstChars(const std::string& s, int n);
std::string LastChars(const std::string& s, int n);
// 1-based position of the first occurrence at or after start, 0 when absent.
int FindText(const std::string& s, const std::string& sub, int start = 1);
int FirstCharCode(const std::string& s);  // -1 for ""
std::string StringFromCharCode(int code);

// Text to number: leading white space skipped, optional sign, "%" binary or
// "$" hex digits, else decimal; stops at the first other character; no digits gives 0.
int StringToInt(const std::string& s);
long long StringToLong(const std::string& s);
float StringToFloat(const std::string& s);
std::string StringFromInt(long long n);
std::string StringFromFloat(double f);
std::string StringToUpper(const std::string& s);
std::string StringToLower(const std::string& s);
// Removes characters with codes up to 32 at both ends.
std::string StringTrim(const std::string& s);
// Splits at every occurrence of the separator ("a=b=c" by "=" gives 3 parts).
std::vector<std::string> StringSplit(const std::string& s, const std::string& separator);
