#pragma once
// Sectioned settings files: "[section]" lines, key="value" lines, ";" comments.
#include <string>

#include "platform/list.h"
#include "platform/object.h"
#include "platform/stream.h"

class TIni {
 public:
  using TSection = TMap<std::string>;

  static Ref<TIni> Create();
  // Null when the source cannot be opened; malformed lines are skipped.
  static Ref<TIni> Load(const std::string& source);
  static Ref<TIni> Load(const Ref<TStream>& source);

  void SetKey(const std::string& key, const std::string& value, const std::string& section);
  std::string GetKey(const std::string& key, const std::string& defaultValue, const std::string& section) const;
  int ContainsKey(const std::string& key, const std::string& section) const;
  // 0 when the destination cannot be opened or written; sections without keys are left out.
  int Save(const std::string& destination) const;
  int Save(const Ref<TStream>& destination) const;

  TMap<Ref<TSection>> map;
};
