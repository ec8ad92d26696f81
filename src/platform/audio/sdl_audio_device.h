#pragma once

#include "platform/audio/audio_device.h"

#include <memory>

namespace orbly {

/// The machine's sound output, of which one may be open at a time. Where there is none, this logs why and
/// gives a silent device.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace orbly
