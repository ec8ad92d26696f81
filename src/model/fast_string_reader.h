#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace orbly {

/// Reads a text, which must outlive it, by characters or by lines. Reading after `Close` throws.
class FastStringReader {
 public:
  explicit FastStringReader(std::string_view s) : rest_(s) {}

  /// The next character, or -1 at the end.
  int Peek() const;
  /// The same, moving past it.
  int Read();
  /// Fills `buffer` as far as the text reaches and returns how far that is.
  size_t Read(std::span<char> buffer);
  /// The next line without its "\n", "\r" or "\r\n"; nothing at the end.
  std::optional<std::string_view> ReadLine();
  std::string_view ReadToEnd();
  void Close() { rest_.reset(); }

 private:
  std::string_view Rest() const;
  std::string_view Take(size_t count);

  std::optional<std::string_view> rest_;
};

}  // namespace orbly
