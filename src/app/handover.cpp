#include "app/handover.h"
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <memory>
#include <unistd.h>

namespace handover {

QString serverName() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("Kestrova-%1.socket").arg(::getuid()));
}

bool sendToRunning(const QStringList& files, const QString& name) {
    QLocalSocket s;
    s.connectToServer(name);
    if (!s.waitForConnected(1000)) return false;
    // Paths may hold any character but NUL.
    QByteArray data;
    for (const QString& f : files) {
        data += QFileInfo(f).absoluteFilePath().toUtf8();
        data += '\0';
    }
    if (!data.isEmpty()) {
        s.write(data);
        if (!s.waitForBytesWritten(2000)) return false;
    }
    s.disconnectFromServer();
    if (s.state() != QLocalSocket::UnconnectedState) s.waitForDisconnected(2000);
    return true;
}

Receiver::Receiver(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* c = server_->nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            auto done = std::make_shared<bool>(false);
            auto finish = [this, c, buffer, done] {
                if (*done) return;
                *done = true;
                *buffer += c->readAll();
                c->deleteLater();
                QStringList files;
                for (const QByteArray& part : buffer->split('\0'))
                    if (!part.isEmpty()) files << QString::fromUtf8(part);
                emit documents(files);
            };
            connect(c, &QLocalSocket::readyRead, c, [c, buffer] { *buffer += c->readAll(); });
            connect(c, &QLocalSocket::disconnected, this, finish);
            if (c->state() == QLocalSocket::UnconnectedState) finish();
        }
    });
}

bool Receiver::listen(const QString& name) {
    if (server_->listen(name)) return true;
    if (server_->serverError() != QAbstractSocket::AddressInUseError) return false;
    // Nobody answered on it (the caller tried first): a leftover.
    QLocalServer::removeServer(name);
    return server_->listen(name);
}

} // namespace handover
