#pragma once
// Tests of what mode bits keep out run as root in CI, whom no mode bits keep
// out of a folder: such a test runs its check as an ordinary user.
#include <functional>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testenv {

// Runs fn as an ordinary user (nobody) in a child process when the tests
// run as root, else here; returns fn's answer (98 when the user could not
// be taken on, 99 when fn did not finish).
inline int asOrdinaryUser(const std::function<int()>& fn) {
    if (::geteuid() != 0) return fn();
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(98);
        ::_exit(fn());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

} // namespace testenv
