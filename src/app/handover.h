#pragma once
// A second start of the program while one runs hands its documents to the
// running one over a local socket and ends.
#include <QObject>
#include <QStringList>

class QLocalServer;

namespace handover {

// The socket of this user's running program.
QString serverName();

// Sends the files to a running program. False when none answers.
bool sendToRunning(const QStringList& files, const QString& name = serverName());

// Listens for later starts; each hand-over arrives as one documents() call.
class Receiver : public QObject {
    Q_OBJECT
  public:
    explicit Receiver(QObject* parent = nullptr);
    // Takes over a socket left behind by a program that did not end cleanly.
    bool listen(const QString& name = serverName());

  signals:
    // Paths handed over; empty when a start came without documents.
    void documents(const QStringList& files);

  private:
    QLocalServer* server_;
};

} // namespace handover
