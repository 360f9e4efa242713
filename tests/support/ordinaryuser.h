#pragma once
// Tests of what mode bits keep out run as root in CI, whom no mode bits keep
// out of a folder: such a test runs its check as an ordinary user.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>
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

// An application-data folder (XDG_DATA_HOME) an ordinary user can reach, in
// place of the test home's, which only root can; the test home's comes back
// when it goes.
class OrdinaryUserDataHome {
  public:
    OrdinaryUserDataHome()
        : dir_(QDir::tempPath() + QStringLiteral("/kestrova-data-XXXXXX")),
          saved_(qgetenv("XDG_DATA_HOME")) {
        ::chmod(QFile::encodeName(dir_.path()).constData(), 0755);
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path()));
    }
    ~OrdinaryUserDataHome() { qputenv("XDG_DATA_HOME", saved_); }
    OrdinaryUserDataHome(const OrdinaryUserDataHome&) = delete;
    OrdinaryUserDataHome& operator=(const OrdinaryUserDataHome&) = delete;

    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
    QByteArray saved_;
};

} // namespace testenv
