#pragma once
// A second start of the program while one runs hands its documents to the
// running one over a local socket and ends.
#include <QObject>
#include <QStringList>
#include <functional>

class QLocalServer;
class QTimer;

namespace handover {

// The socket of this user's running program, in a folder only this user can
// reach. Empty when there is no such folder: the program then runs without
// hand-over rather than with one another user could intercept.
QString serverName();

// The most a hand-over may carry: a few thousand paths.
inline constexpr qint64 maxBytes = 256 * 1024;

// Whether the socket at name is certainly left behind: nothing listens on
// it (the connection is refused) or nothing is there. A socket whose program
// is only slow to answer is not stale.
bool isStale(const QString& name);

// Sends the files to a running program of this user, as many whole paths as
// fit in maxBytes. False when none answers.
bool sendToRunning(const QStringList& files, const QString& name = serverName());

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
    int connections() const { return connections_; }
    // Starts hand over one after the other within a second; a few at a time
    // is plenty, and more are refused at once.
    static constexpr int maxConnections = 8;

  signals:
    // Paths handed over; empty when a start came without documents.
    void documents(const QStringList& files);

  private:
    void accept();
    bool listenIfFree();

    QLocalServer* server_;
    QTimer* watch_;
    QString name_;
    int timeout_ = 5000;
    int connections_ = 0;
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
