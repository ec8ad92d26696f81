/*
 * Turns notation into audio in three stages. The program abc2midi runs as a child process and
 * writes the MIDI file, its printed report is searched for complaints, and the sampler plays the
 * file into a stereo loop. The loop is then measured over its whole length and scaled to one fixed
 * loudness.
 */
#include "tune.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace orbly {
namespace {

constexpr double kTuneLoudness = -23;

/// Runs a program and returns what it printed. Throws when it fails.
std::string RunProgram(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  // The list must end in a null pointer for posix_spawnp. The pointers lead into `arguments`,
  // which therefore has to stay unchanged until the child has started.
  argv.push_back(nullptr);

  std::array<int, 2> pipe_ends{};
  if (pipe(pipe_ends.data()) != 0) throw std::runtime_error("cannot open a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  pid_t child = 0;
  const bool started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // While the parent holds a write end, the read loop below would never see the end of the output.
  close(pipe_ends[1]);

  std::string output;
  std::array<char, 1024> buffer{};
  for (ssize_t count; (count = read(pipe_ends[0], buffer.data(), buffer.size())) > 0;) {
    output.append(buffer.data(), static_cast<size_t>(count));
  }
  close(pipe_ends[0]);
  int status = 0;
  // The output is read to its end before this wait, since a child facing a full pipe would block
  // and never exit.
  if (!started || waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error("cannot run " + arguments[0] + "\n" + output);
  }
  return output;
}

}  // namespace

Samples RenderTune(const std::string& abc_path, const std::string& midi_path, Sampler& sampler) {
  // abc2midi exits with 0 whatever it thinks of its input.
  const std::string report = RunProgram({"abc2midi", abc_path, "-o", midi_path});
  for (const char* complaint : {"Error", "Warning"}) {
    if (report.find(complaint) != std::string::npos) throw std::runtime_error(report);
  }
  Samples loop = sampler.Loop(midi_path);
  const double seconds = static_cast<double>(loop.size() / 2) / kSampleRate;
  Scale(loop, GainOfDecibels(kTuneLoudness - Loudness(loop, 2, seconds)));
  return loop;
}

}  // namespace orbly
