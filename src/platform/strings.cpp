// Text helpers over one byte per character.
#include "platform/strings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Makes a character non-negative before it is compared or returned. A plain char may be signed,
// and byte 0xE9 would then read as -23 instead of 233 and sort before "A".
unsigned char Code(char c) { return static_cast<unsigned char>(c); }

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// 99 is larger than any base used here, so the single test "d >= base" in ReadDigits stops both at
// foreign characters and at digits too large for the base, such as "2" in a binary number.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// The shared front of every text-to-number read: white space, sign, base.
struct NumberStart {
  size_t at = 0;
  bool negative = false;
  int base = 10;
};

// The order is fixed: white space, then one sign, then the base mark. "-%101" therefore reads as
// -5, while "%-101" has no digit after its mark and gives 0.
NumberStart ReadNumberStart(const std::string& s) {
  NumberStart n;
  while (n.at < s.size() && IsWhite(s[n.at])) ++n.at;
  if (n.at < s.size() && (s[n.at] == '+' || s[n.at] == '-')) n.negative = s[n.at++] == '-';
  if (n.at < s.size() && s[n.at] == '%') {
    n.base = 2;
    ++n.at;
  } else if (n.at < s.size() && s[n.at] == '$') {
    n.base = 16;
    ++n.at;
  }
  return n;
}

// Unsigned accumulation wraps like the machine word does.
uint64_t ReadDigits(const std::string& s, const NumberStart& n) {
  uint64_t value = 0;
  for (size_t i = n.at; i < s.size(); ++i) {
    int d = DigitValue(s[i]);
    if (d >= n.base) break;
    value = value * static_cast<uint64_t>(n.base) + static_cast<uint64_t>(d);
  }
  // Negation wraps too: "-5" becomes 2^64 - 5, which the callers' casts turn back into -5.
  return n.negative ? 0 - value : value;
}

}  // namespace

int CompareStrings(const std::string& a, const std::string& b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    // The result is the difference of the two codes, not just -1 or 1, so callers may rely on its
    // sign only.
    if (a[i] != b[i]) return Code(a[i]) - Code(b[i]);
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::string ConcatStrings(const std::string& a, const std::string& b) { return a + b; }

std::string SubstringAt(const std::string& s, int position, int count) {
  // Computed in long long so that position plus count cannot overflow an int. The end is fixed
  // before the start is clamped, so characters asked for before the text use up the count:
  // position 0 with count 3 covers offsets -1 to 1 and returns the first two.
  long long start = static_cast<long long>(position) - 1;
  long long end = count < 0 ? static_cast<long long>(s.size()) : start + count;
  if (start < 0) start = 0;
  if (end > static_cast<long long>(s.size())) end = static_cast<long long>(s.size());
  if (start >= end) return "";
  return s.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
}

std::string FirstChars(const std::string& s, int n) {
  if (n <= 0) return "";
  return s.substr(0, static_cast<size_t>(n));
}

std::string LastChars(const std::string& s, int n) {
  if (n <= 0) return "";
  // Without this test the subtraction below would wrap for a text shorter than n.
  if (static_cast<size_t>(n) >= s.size()) return s;
  return s.substr(s.size() - static_cast<size_t>(n));
}

int FindText(const std::string& s, const std::string& sub, int start) {
  if (start < 1) start = 1;
  // A start just past the last character is still allowed, so an empty sub is found there;
  // anything further gives 0, like an absent text.
  if (static_cast<size_t>(start) > s.size() + 1) return 0;
  size_t at = s.find(sub, static_cast<size_t>(start - 1));
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

int FirstCharCode(const std::string& s) { return s.empty() ? -1 : Code(s[0]); }

std::string StringFromCharCode(int code) { return std::string(1, static_cast<char>(code & 0xFF)); }

int StringToInt(const std::string& s) {
  // Keeps the low 32 bits, so "$FFFFFFFF" gives -1.
  return static_cast<int>(static_cast<uint32_t>(ReadDigits(s, ReadNumberStart(s))));
}

long long StringToLong(const std::string& s) {
  return static_cast<long long>(ReadDigits(s, ReadNumberStart(s)));
}

float StringToFloat(const std::string& s) {
  NumberStart n = ReadNumberStart(s);
  if (n.base != 10) {
    // The digits are read without the sign, which is applied after the conversion. A wrapped
    // negative value would turn into a huge double.
    double v = static_cast<double>(ReadDigits(s, NumberStart{n.at, false, n.base}));
    return static_cast<float>(n.negative ? -v : v);
  }
  // Only the plain decimal form: strtod alone would also take "inf", "nan" and "0x".
  size_t i = n.at;
  size_t digits = 0;
  while (i < s.size() && DigitValue(s[i]) < 10) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && DigitValue(s[i]) < 10) ++i, ++digits;
  }
  // A point alone is no number, but ".5" and "5." both count one digit and pass.
  if (digits == 0) return 0.0f;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t e = i + 1;
    if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
    // The exponent is taken only when a digit follows it, so "1.5e" and "1.5e+" read as 1.5.
    if (e < s.size() && DigitValue(s[e]) < 10) {
      i = e;
      while (i < s.size() && DigitValue(s[i]) < 10) ++i;
    }
  }
  double v = std::strtod(s.substr(n.at, i - n.at).c_str(), nullptr);
  return static_cast<float>(n.negative ? -v : v);
}

std::string StringFromInt(long long n) { return std::to_string(n); }

std::string StringFromFloat(double f) {
  char text[64];
  // Nine significant digits are enough to bring any single-precision value back unchanged; 0.1f
  // prints as 0.100000001.
  std::snprintf(text, sizeof text, "%.9g", f);
  return text;
}

std::string StringToUpper(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string StringToLower(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Codes are compared unsigned, so characters from 128 up are kept. A text of blanks only ends with
// start equal to end and gives "".
std::string StringTrim(const std::string& s) {
  size_t start = 0;
  size_t end = s.size();
  while (start < end && Code(s[start]) <= 32) ++start;
  while (end > start && Code(s[end - 1]) <= 32) --end;
  return s.substr(start, end - start);
}

std::vector<std::string> StringSplit(const std::string& s, const std::string& separator) {
  std::vector<std::string> parts;
  // An empty separator would be found at the same place forever, so the text is returned whole.
  if (separator.empty()) {
    parts.push_back(s);
    return parts;
  }
  size_t from = 0;
  for (;;) {
    size_t at = s.find(separator, from);
    if (at == std::string::npos) break;
    parts.push_back(s.substr(from, at - from));
    from = at + separator.size();
  }
  // The rest is added even when empty: "a," gives "a" and "", and an empty text gives one empty
  // part.
  parts.push_back(s.substr(from));
  return parts;
}
