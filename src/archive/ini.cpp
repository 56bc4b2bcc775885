/*
 * Keeps settings as a map of sections, each a map of keys to text, and moves them to and from a
 * line-based stream. Load feeds each accepted line through SetKey, which makes sections on demand;
 * Save walks the same maps and writes lines that Load can parse. The overloads taking a path only
 * open the stream and pass it on, so a failed open arrives as null and is handled there.
 */
#include "archive/ini.h"

#include "platform/strings.h"

namespace {

// Quotes go only as a pair; a single quote character alone gives an empty string.
std::string Unquoted(const std::string& value) {
  if (value.empty() || value.front() != '"' || value.back() != '"') return value;
  return value.size() < 2 ? "" : value.substr(1, value.size() - 2);
}

}  // namespace

Ref<TIni> TIni::Create() { return std::make_shared<TIni>(); }

void TIni::SetKey(const std::string& key, const std::string& value, const std::string& section) {
  Ref<TSection> keys = map.ValueForKey(section);
  if (!keys) {
    keys = std::make_shared<TSection>();
    map.Insert(section, keys);
  }
  keys->Insert(key, value);
}

std::string TIni::GetKey(const std::string& key, const std::string& defaultValue, const std::string& section) const {
  Ref<TSection> keys = map.ValueForKey(section);
  // Contains tells a missing key from one that holds empty text, which is returned as it is.
  if (!keys || !keys->Contains(key)) return defaultValue;
  return keys->ValueForKey(key);
}

int TIni::ContainsKey(const std::string& key, const std::string& section) const {
  Ref<TSection> keys = map.ValueForKey(section);
  return keys && keys->Contains(key) ? 1 : 0;
}

int TIni::Save(const std::string& destination) const { return Save(OpenUrlForWriting(destination)); }

int TIni::Save(const Ref<TStream>& destination) const {
  if (!destination) return 0;
  try {
    bool first = true;
    for (const auto& [name, keys] : map.Items()) {
      if (!keys || keys->IsEmpty()) continue;
      // The blank line goes between written sections only, so a skipped one leaves no gap.
      if (!first) destination->WriteLine("");
      first = false;
      destination->WriteLine("[" + name + "]");
      for (const auto& [key, value] : keys->Items()) destination->WriteLine(key + "=\"" + value + "\"");
    }
    destination->Close();
  } catch (const TStreamWriteException&) {
    return 0;  // a read-only stream, or a disk that is full
  }
  return 1;
}

Ref<TIni> TIni::Load(const std::string& source) { return Load(OpenUrlForReading(source)); }

Ref<TIni> TIni::Load(const Ref<TStream>& source) {
  if (!source) return nullptr;
  Ref<TIni> ini = Create();
  // Keys ahead of the first header go into the section with the empty name.
  std::string section;
  while (!source->Eof()) {
    std::string line = StringTrim(source->ReadLine());
    if (line.empty() || line.front() == ';') continue;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      continue;
    }
    std::vector<std::string> parts = StringSplit(line, "=");
    if (parts.size() != 2) continue;
    std::string key = StringTrim(parts[0]);
    std::string value = StringTrim(parts[1]);
    // Tested before the quotes come off: key="" is kept as an empty value, while a bare key= is
    // dropped.
    if (key.empty() || value.empty()) continue;
    ini->SetKey(key, Unquoted(value), section);
  }
  source->Close();
  return ini;
}
