#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orbly {

/// The values of the settings file, named by their dotted path: {"ads": {"fill": true}} holds "ads.fill".
/// A value that is absent, or of another type than asked for, reads as the fallback.
class Settings {
 public:
  static const Settings& Get();

  /// Reads a JSON object. Throws std::runtime_error, saying what is wrong and where, on anything else.
  static Settings Parse(std::string_view json);
  /// As Parse, from a file; an empty path gives no settings.
  static Settings Load(const std::string& path);

  std::string Text(std::string_view name, std::string_view fallback = {}) const;
  double Number(std::string_view name, double fallback) const;
  bool Flag(std::string_view name, bool fallback = false) const;
  std::vector<std::string> TextList(std::string_view name) const;

  using Value = std::variant<bool, double, std::string, std::vector<std::string>>;

 private:
  template <class T>
  T Read(std::string_view name, T fallback) const;

  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace orbly
