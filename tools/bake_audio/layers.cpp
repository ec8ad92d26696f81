/*
 * Synthesizes one stroke of a layer, choosing the method by the first word of its line. Tone,
 * noise and voice each hand a function for the bare wave to a shared routine, which calls it once
 * a sample in time order and applies the envelope. Those functions carry phase and filter state
 * from one sample to the next, so they cannot be called out of order or twice for a sample. Notes
 * instead come from the sampler and are laid out one after another.
 */
#include "layers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace orbly {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// The first three resonances of a human mouth, in hertz. `m` is a closed mouth.
using Formants = std::array<double, 3>;
const std::map<std::string, Formants> kVowels = {{"a", {800, 1250, 2700}}, {"e", {530, 1850, 2550}},
                                                 {"i", {310, 2250, 3000}}, {"o", {500, 850, 2600}},
                                                 {"u", {330, 750, 2400}},  {"m", {250, 1000, 2200}}};

/// A frequency that glides through evenly spaced points over the length of a layer.
struct Glide {
  std::vector<double> points;
  double scale = 1;

  // Moves between points by equal ratios rather than equal steps, as the ear hears pitch: halfway
  // through `200>800` it gives 200 * 4^0.5 = 400, not 500. A single point gives a constant,
  // because both indices are then 0 and the ratio is 1.
  double At(double progress) const {
    const double position = progress * static_cast<double>(points.size() - 1);
    const auto from = static_cast<size_t>(position);
    const size_t to = std::min(from + 1, points.size() - 1);
    return scale * points[from] * std::pow(points[to] / points[from], position - static_cast<double>(from));
  }
};

/// A sine of a rate and a depth, as vibrato and tremolo are given.
class Wobble {
 public:
  Wobble(RecipeLine& layer, const std::string& key) {
    // Without the setting the depth stays 0 and the factor is a constant 1.
    if (!layer.Has(key)) return;
    const std::vector<double> values = layer.Numbers(key);
    if (values.size() != 2) throw std::runtime_error("'" + key + "' takes a rate and a depth");
    rate_ = values[0];
    depth_ = values[1];
  }

  double Factor(double seconds) const { return 1 + depth_ * std::sin(kTurn * rate_ * seconds); }

 private:
  double rate_ = 0;
  double depth_ = 0;
};

/// Samples `wave(seconds, progress)` over the layer's length, under its envelope and tremolo.
template <typename Wave>
Samples Shaped(RecipeLine& layer, double default_attack, double default_hold_share, Wave wave) {
  const double length = layer.Number("length");
  // The floor keeps the division by `attack` below from being one by zero.
  const double attack = std::max(layer.Number("attack", default_attack), 0.0005);
  // The default hold is a share of what the attack leaves. A voice of 1 s with its default attack
  // of 0.03 s holds for 0.55 * 0.97 = 0.53 s and starts to fall at 0.56 s.
  const double decay_start = attack + layer.Number("hold", default_hold_share * (length - attack));
  // Also keeps the divisor of `fall` above zero.
  if (decay_start >= length) throw std::runtime_error("'attack' and 'hold' leave no time to die away");
  const Wobble tremolo(layer, "tremolo");
  Samples samples(FrameCount(length));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double seconds = static_cast<double>(i) / kSampleRate;
    // A quarter turn of a sine, squared below, climbs from 0 to 1 with no corner at either end,
    // which avoids a click.
    const double rise = std::sin(kTurn / 4 * std::min(seconds / attack, 1.0));
    const double fall = std::min((length - seconds) / (length - decay_start), 1.0);
    const double envelope = rise * rise * fall * fall * tremolo.Factor(seconds);
    samples[i] = static_cast<float>(envelope * wave(seconds, seconds / length));
  }
  return samples;
}

Samples Tone(RecipeLine& layer, double transpose) {
  const Glide pitch{layer.Numbers("pitch"), transpose};
  const Wobble vibrato(layer, "vibrato");
  const std::vector<double> harmonics =
      layer.Has("harmonics") ? layer.Numbers("harmonics") : std::vector{1.0};
  double phase = 0;
  return Shaped(layer, 0.002, 0, [&](double seconds, double progress) {
    // The phase is summed up step by step instead of computed from the time, so the wave stays
    // continuous while the pitch glides or wobbles.
    phase += kTurn * pitch.At(progress) * vibrato.Factor(seconds) / kSampleRate;
    double sum = 0, multiple = 0;
    // The first strength belongs to the fundamental, the second to twice its frequency and so on,
    // so `1,0,0.5` skips the second harmonic.
    for (double strength : harmonics) sum += strength * std::sin(++multiple * phase);
    return sum;
  });
}

Samples Noise(RecipeLine& layer, double transpose, Studio& studio) {
  const Glide band{layer.Numbers("band"), transpose};
  const double q = layer.Number("q", 1);
  // Two filters in a row cut off what lies outside the band more steeply than one.
  Filter first, second;
  return Shaped(layer, 0.002, 0, [&](double, double progress) {
    const double hertz = band.At(progress);
    // A band's width grows with its frequency; dividing by the root keeps a sweep level.
    return second.Step(first.Step(studio.Noise() / std::sqrt(hertz), hertz, q).band, hertz, q).band;
  });
}

/// A sawtooth whose edge is rounded over two samples, so that it does not alias.
double Sawtooth(double phase, double step) {
  // Phase and step are in turns here, not radians. With a step of 0.01, a phase of 0.995 gives
  // 0.99 - 0.25 = 0.74 and a phase of 0.005 gives -0.99 + 0.25 = -0.74, so the jump is spread over
  // the samples on both sides of the edge.
  const double after_edge = std::max(1 - phase / step, 0.0);
  const double before_edge = std::max(1 - (1 - phase) / step, 0.0);
  return 2 * phase - 1 + after_edge * after_edge - before_edge * before_edge;
}

// Regroups the vowels by resonance: the first glide runs through the first resonance of each vowel
// in turn, and likewise for the other two.
std::array<Glide, 3> FormantGlides(RecipeLine& layer) {
  std::array<Glide, 3> glides;
  for (const std::string& name : layer.List("vowels")) {
    const auto vowel = kVowels.find(name);
    if (vowel == kVowels.end()) throw std::runtime_error("unknown vowel '" + name + "'");
    for (size_t i = 0; i < glides.size(); ++i) glides[i].points.push_back(vowel->second[i]);
  }
  // A larger `size` lowers the resonances, as a larger mouth does. They ignore the transposition,
  // so a shifted voice keeps its vowels.
  for (Glide& glide : glides) glide.scale = 1 / layer.Number("size", 1);
  return glides;
}

Samples Voice(RecipeLine& layer, double transpose, Studio& studio) {
  constexpr std::array<double, 3> kFormantGains = {1, -0.9, 0.45};
  constexpr std::array<double, 3> kFormantSharpness = {4, 6, 8};
  const Glide pitch{layer.Numbers("pitch"), transpose};
  const Wobble vibrato(layer, "vibrato");
  const std::array<Glide, 3> formants = FormantGlides(layer);
  const double breath = layer.Number("breath", 0.08);
  std::array<Filter, 3> mouth;
  Filter unsteadiness, softness;
  double phase = 0;
  return Shaped(layer, 0.03, 0.55, [&](double seconds, double progress) {
    // A pitch that is perfectly steady sounds like a machine.
    const double drift = 1 + 0.4 * unsteadiness.Step(studio.Noise(), 30, 0.7).low;
    const double step = pitch.At(progress) * vibrato.Factor(seconds) * drift / kSampleRate;
    // Wrapped to stay below 1, the range in which the sawtooth finds its edge.
    phase = std::fmod(phase + step, 1);
    const double throat = Sawtooth(phase, step) + breath * studio.Noise();
    double sum = 0;
    for (size_t i = 0; i < mouth.size(); ++i) {
      sum += kFormantGains[i] * mouth[i].Step(throat, formants[i].At(progress), kFormantSharpness[i]).band;
    }
    return softness.Step(sum, 6000, 0.7).low;
  });
}

/// Fades a note out and takes the edge off it, so that a bell that rings for seconds suits a short, soft
/// effect.
void Damp(Samples& note, double ring_seconds) {
  // Cuts off the ring beyond this length, or pads a shorter note with silence.
  note.resize(FrameCount(ring_seconds));
  Filter softness;
  for (size_t i = 0; i < note.size(); ++i) {
    note[i] = static_cast<float>(softness.Step(note[i], 4200, 0.6).low);
    // Full level for the first third, then a straight fall to almost nothing: of 300 samples,
    // number 100 still has a gain of 1 and number 200 has 0.5.
    note[i] *= std::min(1.5f * static_cast<float>(note.size() - i) / static_cast<float>(note.size()), 1.0f);
  }
}

Samples Notes(RecipeLine& layer, double semitones, Studio& studio) {
  const double step = layer.Number("step", 0);
  const double length = layer.Number("length");
  Samples phrase;
  double start = 0;
  for (const std::string& name : layer.List("keys")) {
    if (name != "-") {
      // The sampler plays whole keys only, so a shift of 0.4 semitones rounds away to nothing.
      const int key = KeyOfNote(name) + static_cast<int>(std::lround(semitones));
      Samples note = studio.sampler.Note(layer.Text("on"), key, length);
      Damp(note, length);
      if (Peak(note) == 0) throw std::runtime_error("the instrument has no note " + name);
      // Each note is brought to a peak of 1, which evens out the instrument's louder and softer
      // keys. The silence check above has to come first because of this division.
      MixInto(phrase, note, FrameCount(start), 1 / Peak(note));
    }
    // A rest, written `-`, moves the start on too. With the default step of 0 the notes sound
    // together as a chord.
    start += step;
  }
  return phrase;
}

}  // namespace

Samples RenderLayer(RecipeLine& layer, double semitones, Studio& studio) {
  // Twelve semitones double the frequency. Notes take the semitones themselves, since they count
  // in keys.
  const double transpose = std::exp2(semitones / 12);
  if (layer.word() == "tone") return Tone(layer, transpose);
  if (layer.word() == "noise") return Noise(layer, transpose, studio);
  if (layer.word() == "voice") return Voice(layer, transpose, studio);
  if (layer.word() == "notes") return Notes(layer, semitones, studio);
  throw std::runtime_error("unknown layer '" + layer.word() + "'");
}

}  // namespace orbly
