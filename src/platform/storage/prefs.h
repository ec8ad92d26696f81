#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace orbly {

/// The key-value preferences store. A write is on the disk when its call returns, whatever happens to the
/// process afterwards. A write that fails is logged, holds for this run, and is tried again with the next.
class Prefs {
 public:
  static Prefs& Get();

  /// Opens the store at `path`; a damaged one is set aside under a new name and a fresh one started. With an
  /// empty path, or when the file cannot be used at all, values live in memory.
  explicit Prefs(const std::string& path);
  ~Prefs();

  // A key that is absent, or holds another type, reads as the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool Has(std::string_view key) const { return values_.contains(key); }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

  /// Puts all the writes made by `writes` on the disk, or none of them: then the result is false. A
  /// transaction inside another is part of the outer one.
  bool Transaction(const std::function<void()>& writes);

  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  const Values& values() const { return values_; }

 private:
  class Database;

  void Set(std::string_view key, Value value);
  template <class T>
  T Read(std::string_view key, T fallback) const;
  bool Flush();

  std::unique_ptr<Database> database_;
  Values values_;
  Values unwritten_;
  int transaction_depth_ = 0;
};

}  // namespace orbly
