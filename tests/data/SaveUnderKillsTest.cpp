// A process saves the record in a loop and is killed at random moments; after every kill
// the save must read back whole, as the last record the child began writing or the one
// before it, never a mix of two rounds and never the defaults.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "data/tables/FileUtil.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "tests/helpers/SaveRecord.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Sanitizer builds fork, load and save several times slower; they kill fewer workers so the
// test stays within seconds there too. VS_SAVE_KILLS sets another count.
int Kills() {
  if (const char* n = std::getenv("VS_SAVE_KILLS"); n && *n) return std::atoi(n);
#if defined(__SANITIZE_ADDRESS__)
  return 400;
#else
  return 1000;
#endif
}

// Process kills do not care whether the disk was flushed, so the record lives in memory
// where the machine has such a folder, which keeps each round short.
fs::path ScratchFolder() {
  fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  fs::path dir = base / ("vs-save-kills-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// The child process, which forks the workers that save (see tests/helpers/SaveLoop.cpp).
class Child {
 public:
  explicit Child(const fs::path& dataDir) {
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::string program = VS_SAVE_LOOP, folder = dataDir.string();
    char* argv[] = {program.data(), folder.data(), nullptr};
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    commands_ = in[1];
    reports_ = ::fdopen(out[0], "r");
  }
  ~Child() {
    if (commands_ >= 0) ::close(commands_);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    if (reports_) std::fclose(reports_);
  }
  bool started() const { return pid_ > 0 && reports_; }

  // Starts a worker; its pid, or -1. (The worker may print before its pid is reported.)
  pid_t Go() {
    last_ = -1;
    Send("go\n");
    for (;;) {
      std::string line = Line();
      if (line.empty() || line.starts_with("status")) return -1;
      if (line.starts_with("pid ")) return std::stoi(line.substr(4));
      last_ = std::stoi(line);
    }
  }
  // Blocks until the worker has printed its first record number (it is in its save loop).
  void WaitForFirstNumber() {
    if (last_ >= 0) return;
    std::string line = Line();
    if (!line.empty() && !line.starts_with("status")) last_ = std::stoi(line);
  }
  // Kills the worker; its wait status, and in `last` the last number it printed (or -1).
  int Kill(pid_t worker, int& last) {
    ::kill(worker, SIGKILL);
    Send("reap\n");
    for (;;) {
      std::string line = Line();
      if (line.empty()) return -1;
      if (line.starts_with("status ")) {
        last = last_;
        return std::stoi(line.substr(7));
      }
      last_ = std::stoi(line);
    }
  }

 private:
  void Send(const char* command) {
    const size_t n = std::strlen(command);
    if (::write(commands_, command, n) != static_cast<ssize_t>(n)) ADD_FAILURE() << "the child is gone";
  }
  std::string Line() {
    char buffer[64];
    if (!std::fgets(buffer, sizeof buffer, reports_)) return {};
    return buffer;
  }

  pid_t pid_ = -1;
  int last_ = -1;  // the last record number the running worker printed
  int commands_ = -1;
  FILE* reports_ = nullptr;
};

}  // namespace

TEST(SaveUnderKills, EveryKillLeavesTheOldRecordOrTheNewOne) {
  const fs::path folder = ScratchFolder();
  engine::Log::SetConsoleEnabled(false);
  engine::WorldOptions options;
  options.dataDir = folder;
  options.extraContentRoots.clear();
  engine::World world(std::move(options));
  {
    DataSave seed;
    save_record::Apply(seed, 1);
    seed.Save();
  }
  std::set<int> onDisk = {1};  // what the folder may hold now
  std::mt19937 random(45);
  int interrupted = 0;
  Child child(folder);
  ASSERT_TRUE(child.started()) << "cannot start " << VS_SAVE_LOOP;
  const int kills = Kills();
  for (int round = 0; round < kills; ++round) {
    const bool checkNow = round % 5 != 4;  // else the next worker reads (and mends) what this one left
    const pid_t worker = child.Go();
    ASSERT_GT(worker, 0) << "round " << round;
    // A quarter of the kills land anywhere from the start, the load and the recovery on;
    // the rest in the save loop, somewhere within its first few saves.
    if (round % 4 != 0) child.WaitForFirstNumber();
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 2000)(random)));
    int last = -1;
    const int status = child.Kill(worker, last);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the worker ended by itself (status " << status
                                     << "): it found a damaged or mixed record at round " << round;
    if (last > 0) onDisk = {last - 1, last};
    if (!checkNow) continue;
    const bool pending = fs::exists(folder / "Documents" / FileUtil::kCommitFile);
    DataSave save;
    const int n = save_record::NumberOf(save);
    ASSERT_TRUE(onDisk.count(n)) << "round " << round << ": read record " << n << ", the worker last announced "
                                 << last;
    for (const char* bad : {"Save.xml.bad.1", "Campaign.xml.bad.1"}) {
      ASSERT_FALSE(fs::exists(folder / "Documents" / bad)) << "round " << round;
    }
    if (pending) ++interrupted;
    onDisk = {n};
  }
  // How often a kill fell between the commit and the renames (the recovery's own cases are
  // tested on fixed folders).
  ::testing::Test::RecordProperty("interrupted_commits", interrupted);
  fs::remove_all(folder);
}
