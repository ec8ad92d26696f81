/*
 * Builds an effect by rendering each layer line, once for each repeat, and adding the strokes to
 * one growing clip, after which the heading line sets the room and the final gain. Both kinds of
 * line pass through one wrapper that puts the line number on an error and rejects settings nobody
 * read. The layers share one random generator in file order, so inserting a layer changes the
 * noise of those after it.
 */
#include "effect.h"

#include <algorithm>
#include <stdexcept>

#include "layers.h"

namespace orbly {
namespace {

/// Leaves room for the overshoot of the lossy encoding.
constexpr double kPeakDecibels = -3;
/// About the time over which the ear sums up a short sound.
constexpr double kLoudnessSeconds = 0.2;

template <typename Reader>
void ReadLine(RecipeLine& line, Reader read) {
  try {
    read();
    line.CheckAllRead();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error("line " + std::to_string(line.line_number()) + ": " + error.what());
  }
}

void AddLayer(Samples& clip, RecipeLine& layer, Studio& studio) {
  const double repeat = layer.Number("repeat", 1);
  const double every = layer.Number("every", 0);
  const double scatter = layer.Number("scatter", 0);
  for (int i = 0; i < repeat; ++i) {
    const double semitones = i * layer.Number("shift", 0) + scatter * studio.Noise();
    // The first stroke keeps its exact time. With `every=0.1` and any scatter above zero, the
    // third starts 0.2 s after `at`, give or take 0.04 s.
    const double unevenness = scatter > 0 && i > 0 ? 0.4 * studio.Noise() : 0;
    const double start = layer.Number("at", 0) + (i + unevenness) * every;
    const double decibels = layer.Number("level", 0) - i * layer.Number("fade", 0);
    // Rendered anew for each repeat, so strokes that draw on noise differ from one another.
    const Samples stroke = RenderLayer(layer, semitones, studio);
    if (start < 0 || Peak(stroke) == 0) throw std::runtime_error("the layer cannot be heard");
    // Dividing by the stroke's own peak makes `level` mean its peak in decibels, whatever level
    // the layer was rendered at.
    MixInto(clip, stroke, FrameCount(start), GainOfDecibels(decibels) / Peak(stroke));
  }
}

void Finish(Samples& clip, RecipeLine& heading) {
  if (clip.empty()) throw std::runtime_error("the clip has no layers");
  AddRoom(clip, static_cast<float>(heading.Number("room", 0.1)));
  const float wanted = GainOfDecibels(heading.Number("loudness") - Loudness(clip, 1, kLoudnessSeconds));
  // The smaller gain wins, so a clip with sharp peaks ends up quieter than the loudness asked for.
  Scale(clip, std::min(wanted, GainOfDecibels(kPeakDecibels) / Peak(clip)));
  TrimTail(clip);
}

}  // namespace

Samples RenderEffect(Recipe& recipe, Sampler& sampler) {
  // Seeded by name, so that a clip stays the same when the recipes around it change.
  std::seed_seq seed(recipe.heading.word().begin(), recipe.heading.word().end());
  Studio studio{sampler, std::mt19937(seed)};
  Samples clip;
  for (RecipeLine& layer : recipe.layers) ReadLine(layer, [&] { AddLayer(clip, layer, studio); });
  ReadLine(recipe.heading, [&] { Finish(clip, recipe.heading); });
  return clip;
}

}  // namespace orbly
