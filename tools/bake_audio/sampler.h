#pragma once

#include <fluidsynth.h>

#include <memory>
#include <string>

#include "samples.h"

namespace orbly {

/// Plays the soundfont. Only the instruments that are used get loaded.
class Sampler {
 public:
  /// Throws when the soundfont cannot be read.
  explicit Sampler(const std::string& soundfont);

  /// One dry mono note, held for `seconds` and then left to ring. Throws for an unknown instrument.
  Samples Note(const std::string& instrument, int key, double seconds);

  /// A MIDI file of one tempo as a stereo loop: what rings on past its last beat sounds over its first.
  Samples Loop(const std::string& midi_path);

 private:
  Samples Render(size_t frames);

  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_;
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_;
  int soundfont_ = 0;
};

}  // namespace orbly
