#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace orbly {

inline constexpr int kSampleRate = 44100;

/// Audio at `kSampleRate`; stereo is interleaved.
using Samples = std::vector<float>;

size_t FrameCount(double seconds);
float GainOfDecibels(double decibels);
float Peak(const Samples& samples);
void Scale(Samples& samples, float gain);

/// Adds `source` to `target` from sample `start` on, lengthening `target` as needed.
void MixInto(Samples& target, const Samples& source, size_t start, float gain);

/// The loudness, in LUFS, of the loudest stretch of `window_seconds` when played on two speakers.
double Loudness(const Samples& samples, int channels, double window_seconds);

/// Adds the reverberation of a small, soft room to a mono signal; `amount` is its share, 0 to 1.
void AddRoom(Samples& mono, float amount);

/// Cuts off the inaudible end of a mono signal and fades it out there.
void TrimTail(Samples& mono);

/// Writes an Ogg Vorbis file. Throws when it cannot.
void WriteOgg(const std::string& path, const Samples& samples, int channels);

/// A two-pole filter whose frequency may change with every sample.
class Filter {
 public:
  struct Output {
    double low, band, high;  ///< `band` has a gain of 1 at the filter's frequency.
  };

  Output Step(double input, double hertz, double q);

 private:
  double band_state_ = 0;
  double low_state_ = 0;
  double hertz_ = 0;
  double warped_ = 0;
};

}  // namespace orbly
