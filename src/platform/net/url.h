#pragma once

#include <string>
#include <string_view>

namespace orbly {

/// Percent-encodes `text` so that it stays one path segment or one query value.
std::string EscapeUrlComponent(std::string_view text);

/// True when appending `path` to a base address cannot change the host or the port.
bool IsServerRelativePath(std::string_view path);

/// True for an http, https or store ("market:") link; false for files, programs and anything else.
bool IsWebOrStoreLink(std::string_view link);

}  // namespace orbly
