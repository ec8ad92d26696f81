#pragma once

#include <string>

#include "sampler.h"

namespace orbly {

/// Renders an ABC file as a stereo loop at the loudness that all tunes share, by way of the MIDI file
/// `midi_path`. Throws at any complaint about the notation, such as a bar of the wrong length.
Samples RenderTune(const std::string& abc_path, const std::string& midi_path, Sampler& sampler);

}  // namespace orbly
