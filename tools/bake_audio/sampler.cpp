/*
 * Drives one FluidSynth synthesizer to render either single notes or a whole MIDI file. Each call
 * to `Render` moves the synthesizer's time forward, so sounding notes and a running player
 * continue from one call into the next, and the order of the calls shapes the result. `Loop` turns
 * the reverb on and leaves it on, so notes are dry only on a sampler that has not yet played a
 * loop.
 */
#include "sampler.h"

#include <cmath>
#include <map>
#include <stdexcept>

namespace orbly {
namespace {

struct Preset {
  int bank, program;
};

constexpr Preset kUkulele{8, 24};
const std::map<std::string, Preset> kInstruments = {
    {"celesta", {0, 8}},     {"glockenspiel", {0, 9}}, {"music_box", {0, 10}}, {"vibraphone", {0, 11}},
    {"marimba", {0, 12}},    {"xylophone", {0, 13}},   {"ukulele", kUkulele},  {"pizzicato", {0, 45}},
    {"harp", {0, 46}},       {"timpani", {0, 47}},     {"trumpet", {0, 56}},   {"horns", {0, 60}},
    {"bassoon", {0, 70}},    {"clarinet", {0, 71}},    {"kalimba", {0, 108}},  {"steel_drum", {0, 114}},
    {"woodblock", {0, 115}}, {"applause", {0, 126}},   {"drums", {128, 0}}};

constexpr int kMidiChannels = 16;
constexpr int kReverbController = 91;
constexpr int kProgramChange = 0xC0;
constexpr double kRingSeconds = 3;

/// General MIDI has no ukulele, so the tunes ask for it by the number of the nylon guitar.
int PlayEvent(void* data, fluid_midi_event_t* event) {
  // Runs for each event of the MIDI file in place of the player's default handler, so it has to
  // pass the events on to the synthesizer itself.
  auto* synth = static_cast<fluid_synth_t*>(data);
  if (fluid_midi_event_get_type(event) == kProgramChange) {
    const bool ukulele = fluid_midi_event_get_program(event) == kUkulele.program;
    // A program change looks in the bank chosen before it, so the bank is set first. Other
    // instruments go back to bank 0, in case the channel held the ukulele.
    fluid_synth_bank_select(synth, fluid_midi_event_get_channel(event), ukulele ? kUkulele.bank : 0);
  }
  return fluid_synth_handle_midi_event(synth, event);
}

/// Rounded to whole quarter notes, because a MIDI track ends a few ticks after its last note.
double LoopSeconds(fluid_player_t* player) {
  constexpr double kTicksPerQuarter = 480;
  const double quarters = std::round(fluid_player_get_total_ticks(player) / kTicksPerQuarter);
  // The tempo is in microseconds a quarter note: 15400 ticks are 32.08 quarters, rounded to 32,
  // and at a tempo of 500000 they last 16 s. This holds for files with 480 ticks a quarter note.
  return quarters * fluid_player_get_midi_tempo(player) / 1e6;
}

}  // namespace

Sampler::Sampler(const std::string& soundfont)
    : settings_(new_fluid_settings(), delete_fluid_settings), synth_(nullptr, delete_fluid_synth) {
  // The synthesizer takes its sample rate from the settings when it is created, so they are filled
  // in first. They must also outlive it, which the order of the two members ensures.
  fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
  fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
  fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
  fluid_settings_setint(settings_.get(), "synth.reverb.active", 0);
  fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.5);
  fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
  // A reset selects the grand piano, which takes longer to load than a whole tune takes to render.
  fluid_settings_setint(settings_.get(), "player.reset-synth", 0);
  synth_.reset(new_fluid_synth(settings_.get()));
  soundfont_ = fluid_synth_sfload(synth_.get(), soundfont.c_str(), 0);
  if (soundfont_ == FLUID_FAILED) throw std::runtime_error("cannot load the soundfont " + soundfont);
}

Samples Sampler::Note(const std::string& instrument, int key, double seconds) {
  const auto preset = kInstruments.find(instrument);
  if (preset == kInstruments.end()) throw std::runtime_error("unknown instrument '" + instrument + "'");
  fluid_synth_program_select(synth_.get(), 0, soundfont_, preset->second.bank, preset->second.program);
  fluid_synth_noteon(synth_.get(), 0, key, 96);
  Samples stereo = Render(FrameCount(seconds));
  fluid_synth_noteoff(synth_.get(), 0, key);
  // Appends the ring after the key is released. Offsets into a stereo buffer count single samples,
  // two a frame, so its size is the right place to start.
  MixInto(stereo, Render(FrameCount(kRingSeconds)), stereo.size(), 1);
  fluid_synth_all_sounds_off(synth_.get(), 0);
  // Rendered and thrown away, so that the end of the silenced voices does not leak into the next
  // note.
  Render(FrameCount(0.01));

  Samples mono(stereo.size() / 2);
  // Interleaved left and right are added, not averaged, so the result can exceed 1. Callers set
  // the level by its peak.
  for (size_t i = 0; i < mono.size(); ++i) mono[i] = stereo[2 * i] + stereo[2 * i + 1];
  return mono;
}

Samples Sampler::Loop(const std::string& midi_path) {
  constexpr int kDrumChannel = 9;
  const Preset drums = kInstruments.at("drums");
  fluid_synth_program_select(synth_.get(), kDrumChannel, soundfont_, drums.bank, drums.program);
  fluid_synth_reverb_on(synth_.get(), -1, 1);
  for (int channel = 0; channel < kMidiChannels; ++channel) {
    fluid_synth_cc(synth_.get(), channel, kReverbController, 50);
  }
  const std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(new_fluid_player(synth_.get()),
                                                                               delete_fluid_player);
  fluid_player_set_playback_callback(player.get(), PlayEvent, synth_.get());
  fluid_player_add(player.get(), midi_path.c_str());
  fluid_player_play(player.get());

  // The player knows the length and tempo only once it is under way.
  Samples loop = Render(kSampleRate);
  const double seconds = LoopSeconds(player.get());
  // The ring is folded over the start, and a loop shorter than the ring would be lengthened by it.
  // The limit also keeps the subtraction of the first second from going below zero.
  if (seconds < kRingSeconds) throw std::runtime_error("the tune is too short to loop");
  MixInto(loop, Render(FrameCount(seconds) - kSampleRate), loop.size(), 1);
  // Mixed in at the start, so the last notes die away over the first bars when the clip repeats.
  MixInto(loop, Render(FrameCount(kRingSeconds)), 0, 1);
  return loop;
}

Samples Sampler::Render(size_t frames) {
  Samples stereo(2 * frames);
  // Both channels go into one buffer, left at the even places and right at the odd ones, hence
  // offsets 0 and 1 with a stride of 2.
  fluid_synth_write_float(synth_.get(), static_cast<int>(frames), stereo.data(), 0, 2, stereo.data(), 1, 2);
  return stereo;
}

}  // namespace orbly
