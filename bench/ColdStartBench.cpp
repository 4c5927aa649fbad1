// The whole game process from its start, drawing every frame offscreen: until the title
// screen "Entry" has drawn its first frame (the process runs one frame and ends), until a tap
// on its "Begin" button is first answered (the screen's fade-in swallows touches before
// that), and until the run's scene, started directly, has drawn its first frame.
// A returning player's start: the save folder is made by one run before the timed ones.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path& Scratch() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("vs-cold-start-" + std::to_string(::getpid()));
    fs::create_directories(d);
    // A tap on "Begin" every other frame (pixels from the bottom left of the 960x640 screen).
    std::ofstream script(d / "taps.txt");
    for (int frame = 0; frame < 600; frame += 2) script << frame << " click 480 203\n";
    return d;
  }();
  return dir;
}

struct Game {
  pid_t pid = -1;
  int out = -1;  // the game's log

  explicit Game(std::vector<std::string> args) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    args.insert(args.begin(), VS_GAME_PROGRAM);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid, VS_GAME_PROGRAM, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    out = fds[0];
  }
  ~Game() {
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    ::close(out);
  }
  // Reads the log until a line holds `marker` (true) or the game ends (false).
  bool WaitFor(const std::string& marker) {
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(out, buffer, sizeof buffer)) > 0) {
      text.append(buffer, static_cast<size_t>(n));
      if (text.find(marker) != std::string::npos) return true;
    }
    return false;
  }
  int Wait() {
    WaitFor("\x01");  // drain the log to the end
    int status = 0;
    ::waitpid(pid, &status, 0);
    pid = -1;
    return status;
  }
};

std::vector<std::string> EntryArgs(std::vector<std::string> more) {
  std::vector<std::string> args = {"--offscreen", "--scene", "Entry", "--data-dir", (Scratch() / "data").string()};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

void BM_ColdStartToEntryFirstFrame(benchmark::State& state) {
  Game(EntryArgs({"--frames", "1"})).Wait();  // the save folder of a returning player
  for (auto _ : state) {
    const auto start = Clock::now();
    Game game(EntryArgs({"--frames", "1"}));
    const int status = game.Wait();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the game failed");
  }
}
BENCHMARK(BM_ColdStartToEntryFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// "Begin" leads to the run: the game names each new scene in its log once its first frame is
// done, and the run's line is the mark of the answered tap (after the title's fade-in, which
// swallows touches, and its fade-out).
void BM_ColdStartToEntryFirstAnsweredTap(benchmark::State& state) {
  Game(EntryArgs({"--frames", "1"})).Wait();
  for (auto _ : state) {
    const auto start = Clock::now();
    Game game(EntryArgs({"--frames", "600", "--input-script", (Scratch() / "taps.txt").string()}));
    const bool answered = game.WaitFor("scene dash1 at frame");
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (!answered) state.SkipWithError("no tap on Begin was answered");
  }
}
BENCHMARK(BM_ColdStartToEntryFirstAnsweredTap)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The run's scene started directly: from the process start to its first frame drawn (the
// process runs one frame and ends). Input is read from that frame on; the camera's intro
// that follows is the scene's own, timed in game time.
void BM_ColdStartToRunFirstFrame(benchmark::State& state) {
  const std::vector<std::string> args = {
      "--offscreen", "--scene", "dash1", "--frames", "1", "--data-dir", (Scratch() / "data").string()};
  Game(args).Wait();
  for (auto _ : state) {
    const auto start = Clock::now();
    Game game(args);
    const int status = game.Wait();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the game failed");
  }
}
BENCHMARK(BM_ColdStartToRunFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
