#pragma once
// A second start of the program while one runs hands its documents to the
// running one over a local socket and ends.
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QLocalServer;
class QTimer;

namespace handover {

// The socket of this user's running program, in a folder only this user can
// reach. Empty when there is no such folder: the program then runs without
// hand-over rather than with one another user could intercept.
QString serverName();

// The most a hand-over may carry: a few thousand paths.
inline constexpr qint64 maxBytes = 256 * 1024;

// A hand-over is the paths, each ended by a NUL (paths hold any character
// but NUL), then one more NUL for its end. The running program answers this
// byte once it has them all; until then nothing is certain to arrive.
inline constexpr char received = '\x06';

// How long a later start waits for that answer, from the moment it looks
// for the running program. A healthy program answers within milliseconds,
// even behind an open dialog; one that is stopped or stuck does not, and the
// start then opens its documents itself.
inline constexpr int answerMs = 3000;

// Whether the socket at name is certainly left behind: nothing listens on
// it (the connection is refused) or nothing is there. A socket whose program
// is only slow to answer is not stale.
bool isStale(const QString& name);

// Sends the files to a running program of this user, as many whole paths as
// fit in maxBytes, and waits at most waitMs for its answer. True only when
// that program answered that it has them: on false nothing may be assumed
// to have arrived, and the caller opens the files itself. Runs a local event
// loop while it waits.
bool sendToRunning(const QStringList& files, const QString& name = serverName(),
                   int waitMs = answerMs);

// Listens for later starts; each hand-over arrives as one documents() call.
class Receiver : public QObject {
    Q_OBJECT
  public:
    explicit Receiver(QObject* parent = nullptr);
    // Takes over a socket left behind by a program that did not end cleanly;
    // false, leaving it alone, while a program still listens on it.
    bool listen(const QString& name = serverName());
    bool isListening() const;
    // Listens again after the socket closed under us (the server closes when
    // it cannot accept a connection, as when the program is out of file
    // descriptors), or once the program that held the name has gone and
    // taken its socket with it. Runs every second by itself; true when
    // listening.
    bool keepListening();
    // How long a later start may take to hand over its documents.
    void setTimeout(int ms) { timeout_ = ms; }
    // Connections being read now; never more than maxConnections.
    int connections() const { return int(open_.size()); }
    // Starts hand over one after the other within a second; a few at a time
    // is plenty. Each holds a descriptor, so no more are held: a newcomer
    // takes the place of the one waiting longest, and idle or slow
    // connections cannot keep a real start out.
    static constexpr int maxConnections = 8;

  signals:
    // Paths handed over; empty when a start came without documents.
    void documents(const QStringList& files);

  private:
    struct Connection;
    using ConnectionPtr = std::shared_ptr<Connection>;
    void accept();
    void read(const ConnectionPtr& conn);
    void answer(const ConnectionPtr& conn, qsizetype end);
    void drop(const ConnectionPtr& conn);
    void release(const ConnectionPtr& conn);
    bool listenIfFree();

    QLocalServer* server_;
    QTimer* watch_;
    QString name_;
    int timeout_ = 5000;
    // Connections still being read, the longest waiting first.
    std::vector<ConnectionPtr> open_;
};

// Opens handed-over documents one batch at a time. Each document replaces
// the settings of the one before, so a batch opens its last path only, and
// at most one box comes up for it. Paths that arrive while a batch is being
// opened (its box is up) wait and form the next batch.
class Inbox {
  public:
    using Open = std::function<void(const QString& path)>;
    explicit Inbox(Open open) : open_(std::move(open)) {}
    void take(const QStringList& files);

  private:
    Open open_;
    QStringList waiting_;
    bool busy_ = false;
};

} // namespace handover
