/*
 * Serves every read by cutting a piece off the front of one view. `Take` is the one place that
 * moves on, and `Rest` the check for a closed reader.
 */
#include "model/fast_string_reader.h"

#include <stdexcept>

namespace orbly {

std::string_view FastStringReader::Rest() const {
  if (!rest_) throw std::logic_error("Cannot read from a closed MyStringReader");
  return *rest_;
}

// A count beyond the end takes what is left.
std::string_view FastStringReader::Take(size_t count) {
  const std::string_view taken = Rest().substr(0, count);
  rest_->remove_prefix(taken.size());
  return taken;
}

int FastStringReader::Peek() const {
  // The cast keeps byte 0xFF at 255, apart from the -1 of the end.
  return Rest().empty() ? -1 : static_cast<unsigned char>(Rest().front());
}

int FastStringReader::Read() {
  const int next = Peek();
  Take(1);
  return next;
}

size_t FastStringReader::Read(std::span<char> buffer) {
  return Take(buffer.size()).copy(buffer.data(), buffer.size());
}

std::optional<std::string_view> FastStringReader::ReadLine() {
  if (Rest().empty()) return std::nullopt;
  const size_t end = Rest().find_first_of("\r\n");
  if (end == std::string_view::npos) return ReadToEnd();
  const std::string_view line = Take(end);
  // Eats a "\r\n" pair as one break: "a\r\nb" gives "a", then "b", with no empty line between.
  if (Read() == '\r' && Peek() == '\n') Read();
  return line;
}

std::string_view FastStringReader::ReadToEnd() {
  return Take(std::string_view::npos);
}

}  // namespace orbly
