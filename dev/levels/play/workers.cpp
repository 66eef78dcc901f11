/*
 * Spreads jobs over forked processes and hands their answers back in job order. The workers draw
 * job indexes from one shared counter and write each answer as a line into a pipe of their own.
 * The parent polls the pipes, files each answer under its index and passes on the unbroken run of
 * answers from the front.
 */
#include "dev/levels/play/workers.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include <fmt/format.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/fault.h"

namespace orvane {
namespace {

using Counter = std::atomic<int>;
using Work = std::function<std::string(int)>;

class ProgressBar {
 public:
  explicit ProgressBar(int total) : total_(total) {}

  void Advance() {
    constexpr int kWidth = 40;
    // Counted before the estimate, which divides by it. With 10 of 40 jobs done after 30 s, the
    // bar has 10 marks and 30 * 30 / 10 = 90 s to go.
    ++done_;
    if (!visible_) return;
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start_;
    fmt::print(stderr, "[{:<{}}] {}/{}, {:.0f} s to go\r", std::string(kWidth * done_ / total_, '#'), kWidth, done_,
               total_, spent.count() * (total_ - done_) / done_);
  }
  void Wipe() const {
    if (visible_) std::fputs("\033[K", stderr);
  }

 private:
  const bool visible_ = isatty(STDERR_FILENO);
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  int total_;
  int done_ = 0;
};

/// A counter in memory that the workers share.
std::shared_ptr<Counter> SharedCounter() {
  // Has to be mapped before the fork: ordinary memory would be copied, and each worker would then
  // count by itself and do all the jobs.
  void* memory = mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) Fail("cannot share memory with the workers");
  return {new (memory) Counter(0), [](Counter* counter) { munmap(counter, sizeof(Counter)); }};
}

/// Takes jobs until none is left, and writes a line "INDEX ANSWER" for each.
[[noreturn]] void Serve(const std::vector<int>& jobs, Counter& next, const Work& work, int pipe) {
  std::FILE* out = fdopen(pipe, "w");
  // The atomic increment gives each index to one worker only, and a worker with short jobs simply
  // takes more of them.
  for (int index = next++; index < std::ssize(jobs); index = next++) {
    try {
      fmt::print(out, "{} {}\n", index, work(jobs[index]));
    } catch (const std::exception& error) {
      // No line is written for this index, which is how the parent learns that the job failed; the
      // worker goes on to the next.
      fmt::print(stderr, "level {}: {}\n", jobs[index], error.what());
    }
    // Sends the answer at once, so that it survives if a later job kills the worker.
    std::fflush(out);
  }
  // Leaves without running the exit handlers and static destructors inherited from the parent.
  _exit(EXIT_SUCCESS);
}

/// The running workers, seen from the process that started them.
class Crew {
 public:
  Crew(const std::vector<int>& jobs, int workers, const Work& work) : unread_(workers) {
    // Text still buffered at the fork would be copied into the workers and could be printed twice.
    std::fflush(nullptr);
    for (int worker = 0; worker < workers; ++worker) {
      int ends[2];
      const pid_t id = pipe(ends) == 0 ? fork() : -1;
      if (id < 0) Fail("cannot start a worker");
      if (id == 0) {
        // With no reader left but the parent, a worker ends when the parent does.
        close(ends[0]);
        for (const pollfd& other : pipes_) close(other.fd);
        Serve(jobs, *next_, work, ends[1]);
      }
      // While the parent held this write end, the pipe would never report its end after the worker
      // is gone.
      close(ends[1]);
      pipes_.push_back({ends[0], POLLIN, 0});
      ids_.push_back(id);
    }
  }
  ~Crew() {
    // Closed before the wait, since a worker blocked on a full pipe could otherwise not end.
    for (const pollfd& pipe : pipes_) close(pipe.fd);
    for (const pid_t id : ids_) waitpid(id, nullptr, 0);
  }

  /// Waits for the next line of any worker; nothing once they have all ended.
  std::optional<std::string> NextLine() {
    for (;;) {
      for (std::string& text : unread_) {
        const size_t end = text.find('\n');
        if (end == std::string::npos) continue;
        std::string line = text.substr(0, end);
        text.erase(0, end + 1);
        return line;
      }
      // Checked after the buffers, so lines that came before the last pipe closed are still handed
      // out.
      if (ended_ == pipes_.size()) return std::nullopt;
      Read();
    }
  }

 private:
  void Read() {
    if (poll(pipes_.data(), pipes_.size(), -1) < 0) return;
    for (size_t worker = 0; worker < pipes_.size(); ++worker) {
      // Tests for any event, because a closed pipe may report a hang-up without POLLIN; the read
      // then returns 0.
      if (pipes_[worker].revents == 0) continue;
      char buffer[BUFSIZ];
      if (const ssize_t size = read(pipes_[worker].fd, buffer, sizeof buffer); size > 0) {
        unread_[worker].append(buffer, size);
      } else {
        // poll skips negative descriptors and clears their revents, so each ended worker is
        // counted once.
        close(std::exchange(pipes_[worker].fd, -1));
        ++ended_;
      }
    }
  }

  std::shared_ptr<Counter> next_ = SharedCounter();
  std::vector<pid_t> ids_;
  std::vector<pollfd> pipes_;
  std::vector<std::string> unread_;
  size_t ended_ = 0;
};

}  // namespace

void RunInWorkers(const std::vector<int>& jobs, int workers, const Work& work,
                  const std::function<void(int, const std::string&)>& done) {
  // An empty job list starts no workers, and NextLine then returns nothing at once.
  Crew crew(jobs, std::min<int>(workers, jobs.size()), work);
  ProgressBar progress(jobs.size());
  std::vector<std::optional<std::string>> answers(jobs.size());
  size_t next = 0;
  while (const std::optional<std::string> line = crew.NextLine()) {
    // In "12 ANSWER", stoi stops at the space and gives the index; the rest may hold spaces of its
    // own.
    answers[std::stoi(*line)] = line->substr(line->find(' ') + 1);
    progress.Wipe();
    // If job 2 answers before job 1, it waits here until job 1 has been passed on.
    for (; next < jobs.size() && answers[next]; ++next) done(jobs[next], *answers[next]);
    progress.Advance();
  }
  progress.Wipe();

  std::vector<int> lost;
  // A missing answer stopped the loop above for good, so the answers behind it are delivered now,
  // before the fault is raised.
  for (; next < jobs.size(); ++next) answers[next] ? done(jobs[next], *answers[next]) : lost.push_back(jobs[next]);
  if (!lost.empty()) Fail("no answer came for level {}", fmt::join(lost, ", "));
}

}  // namespace orvane
