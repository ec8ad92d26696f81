#pragma once

#include <string>
#include <string_view>

namespace orbly {

/// Names a baked sound or tune. Cheap to copy. A name that the assets lack is reported and gives no clip.
class AudioClip {
 public:
  struct Info {
    std::string name;
    std::string path;
    float length = 0;
  };

  AudioClip() = default;
  explicit AudioClip(std::string_view name);

  static bool Exists(std::string_view name);

  explicit operator bool() const { return info_ != nullptr; }
  bool operator==(const AudioClip&) const = default;

  std::string_view name() const { return info_ ? info_->name : std::string_view(); }
  /// Of its OGG file.
  std::string path() const { return info_ ? info_->path : std::string(); }
  /// In seconds.
  float length() const { return info_ ? info_->length : 0; }

 private:
  const Info* info_ = nullptr;
};

}  // namespace orbly
