#pragma once

#include "tests/support/process/child_run.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane::testing {

// The built probe tool, its stdout and stderr read apart. It runs in this network namespace,
// or, given a ping group range, in a private one of its own with loopback up and that range set:
// nothing outside the child changes.
class ProbeProcess : public test::ChildRun {
public:
    // The exit status when the child could not make its private namespace.
    static constexpr int kNoPrivateNamespace = 125;

    ProbeProcess(const std::string& tool, const std::vector<std::string>& args,
                 const std::optional<std::string>& privatePingGroupRange);
};

}  // namespace quorvane::testing
