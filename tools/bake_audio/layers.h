#pragma once

#include <random>

#include "recipe.h"
#include "sampler.h"

namespace orbly {

/// What the layers of an effect draw on.
struct Studio {
  Sampler& sampler;
  std::mt19937 random;

  /// Uniform from -1 to 1.
  double Noise() { return static_cast<double>(random()) / std::mt19937::max() * 2 - 1; }
};

/// One mono stroke of a `tone`, `noise`, `voice` or `notes` layer, transposed by `semitones`, at any level.
/// Throws when the line is faulty.
Samples RenderLayer(RecipeLine& layer, double semitones, Studio& studio);

}  // namespace orbly
