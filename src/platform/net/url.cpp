/*
 * Escapes text for use inside a URL and tests paths and links before they are used, working on
 * single bytes throughout.
 */
#include "platform/net/url.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace orbly {
namespace {

bool HasBlankOrControl(std::string_view text) {
  // Taken as unsigned, the bytes of UTF-8 letters lie above 0x7f and pass; as negative values they
  // would count as blanks.
  return std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

}  // namespace

// "a b/c" becomes "a%20b%2Fc" and "v1.2" stays as it is, but ".." becomes "%2E%2E".
std::string EscapeUrlComponent(std::string_view text) {
  // A segment of dots alone would be read as "here" or "one up".
  const bool keep_dots = text.find_first_not_of('.') != std::string_view::npos;
  std::string escaped;
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '~' || (c == '.' && keep_dots)) {
      escaped += static_cast<char>(c);
    } else {
      escaped += fmt::format("%{:02X}", c);
    }
  }
  return escaped;
}

bool IsServerRelativePath(std::string_view path) {
  return path.starts_with('/') && !HasBlankOrControl(path);
}

bool IsWebOrStoreLink(std::string_view link) {
  return (link.starts_with("https://") || link.starts_with("http://") || link.starts_with("market://")) &&
         !HasBlankOrControl(link);
}

}  // namespace orbly
