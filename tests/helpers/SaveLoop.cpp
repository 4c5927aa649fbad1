// The child of the save-under-kills test. Argument: the persistent data folder, which holds
// a whole record already. For each line "go" on stdin it forks a worker and prints "pid P";
// the worker reads the record as a starting game does, then in a loop takes the next record
// number, prints it and saves, until it is killed. For each line "reap" it waits for that
// worker and prints "status S". Forking from one started process keeps a round short.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "tests/helpers/SaveRecord.h"

namespace {

void Say(const std::string& line) {
  const std::string text = line + "\n";
  if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) ::_exit(4);
}

[[noreturn]] void SaveUntilKilled() {
  DataSave save;
  int n = save_record::NumberOf(save);
  if (n < 0) ::_exit(3);  // the record it found was damaged or mixed
  for (;;) {
    save_record::Apply(save, ++n);
    Say(std::to_string(n));
    save.Save();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  engine::Log::SetConsoleEnabled(false);
  engine::WorldOptions options;
  options.dataDir = argv[1];
  options.extraContentRoots.clear();
  engine::World world(std::move(options));
  pid_t worker = -1;
  char line[64];
  while (std::fgets(line, sizeof line, stdin)) {
    const std::string command(line);
    if (command == "go\n") {
      worker = ::fork();
      if (worker == 0) SaveUntilKilled();
      Say("pid " + std::to_string(worker));
    } else if (command == "reap\n") {
      int status = 0;
      if (::waitpid(worker, &status, 0) != worker) status = -1;
      Say("status " + std::to_string(status));
    }
  }
  return 0;
}
