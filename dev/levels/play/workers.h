#pragma once

#include <functional>
#include <string>
#include <vector>

namespace orvane {

/// Runs `work` for each job in worker processes, because a process can run only one game at a time. `work` answers with
/// one line, which `done` receives in this process, in the order of the jobs. A terminal is shown the progress.
/// A job whose worker throws or dies is a fault, once the others have been done.
void RunInWorkers(const std::vector<int>& jobs, int workers, const std::function<std::string(int job)>& work,
                  const std::function<void(int job, const std::string& answer)>& done);

}  // namespace orvane
