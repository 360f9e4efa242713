#include "platform/platform.h"
#include <QApplication>
#include <QAudioOutput>
#include <QBuffer>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <chrono>

namespace platform {

QString FileFilter::text() const {
    if (pattern.isEmpty()) return QString();
    return QStringLiteral("%1 (%2)").arg(description, pattern);
}

namespace {

// Qt 6.4's GStreamer player crashes when it is deleted while its decoder
// still holds pads (a play under way, or one just ended): the decoder's
// pad-removed handler then runs on the player being destroyed. Taking the
// source away first removes the decoder while the player still exists.
void releasePlayer(QMediaPlayer* m) {
    m->stop();
    m->setSourceDevice(nullptr);
}

void endPlay(QMediaPlayer* m) {
    releasePlayer(m);
    m->deleteLater();
}

// Releases the players it owns before they go with it.
class SoundOwner : public QObject {
  public:
    using QObject::QObject;
    ~SoundOwner() override {
        for (QMediaPlayer* m : findChildren<QMediaPlayer*>(Qt::FindDirectChildrenOnly))
            releasePlayer(m);
    }
};

// Every Qt sound object lives under one owner that goes before the
// application does: at aboutToQuit, or at the latest with the application's
// children. Sounds are also held by the settings and by the built-in cache,
// which outlive the application; a sound whose Qt object is gone stays silent.
QObject* soundOwner() {
    static QPointer<QObject> owner;
    if (!owner) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return nullptr;
        owner = new SoundOwner(app);
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { delete owner.data(); });
    }
    return owner;
}

bool isResource(const QString& path) {
    return path.startsWith(QLatin1String(":/"));
}

// A sound plays through a fresh Qt object each time: on Qt 6.4 with
// PulseAudio one QSoundEffect played again and again falls silent for good
// after a few plays, and a media player left waiting in pause was seen to
// stall. Each play's object releases itself when it has played to its end,
// failed, or outlived its backstop (without an audio device an effect never
// reports its end); the sound owner releases whatever still plays when the
// application ends.
//
// No path of the director's is ever handed to Qt: the media player would
// open it on this thread, and a FIFO put in the file's place since it was
// chosen would hold the clock until someone writes to it. A media play reads
// the file's bytes through the non-blocking opener and plays them from
// memory. The effect player, which only takes a path and opens it on a
// thread of its own that the end of the program waits for, gets resource
// paths only: a sound loaded as an effect from anywhere else plays as media.
class QtSound : public Sound {
  public:
    QtSound(const QString& path, SoundKind kind, QObject* owner)
        : Sound(path), kind_(isResource(path) ? kind : SoundKind::Media), owner_(owner) {}
    // A play goes on to its end when its sound is let go (the director picks
    // another sound while a test still sounds): it belongs to the sound
    // owner, not to the sound.
    ~QtSound() override = default;

    bool play() override {
        QByteArray bytes;
        if (kind_ == SoundKind::Media) {
            bytes = soundBytes(path());
            if (bytes.isEmpty()) return false;
        }
        if (!owner_) return true; // the application is ending: nothing plays any more
        plays_.removeAll(nullptr);
        // A director pressing "Test" again and again: the oldest play makes
        // way, so the plays alive at once stay few.
        while (plays_.size() >= kMostPlaysAtOnce) {
            QObject* oldest = plays_.takeFirst().data();
            if (auto* m = qobject_cast<QMediaPlayer*>(oldest)) releasePlayer(m);
            delete oldest;
        }
        QObject* p = kind_ == SoundKind::Effect ? startEffect() : startMedia(std::move(bytes));
        plays_ << QPointer<QObject>(p);
        return true;
    }

    Status status() const override {
        if (!owner_ || *failed_) return Status::Failed;
        for (const QPointer<QObject>& p : plays_) {
            if (auto* e = qobject_cast<QSoundEffect*>(p.data()); e && e->isPlaying())
                return Status::Playing;
            if (auto* m = qobject_cast<QMediaPlayer*>(p.data());
                m && m->playbackState() == QMediaPlayer::PlayingState)
                return Status::Playing;
        }
        return Status::Ready;
    }

  private:
    static constexpr qsizetype kMostPlaysAtOnce = 8;
    // An effect is the built-in alert of two seconds; a media play is
    // given its own length once known.
    static constexpr int kEffectBackstopMs = 60 * 1000;
    static constexpr int kMediaSlackMs = 10 * 1000;

    QObject* startEffect() {
        auto* e = new QSoundEffect(owner_);
        // The decoded samples are cached by source: a fresh effect for the
        // same resource does not read it again.
        e->setSource(QUrl(QStringLiteral("qrc") + path()));
        QObject::connect(e, &QSoundEffect::playingChanged, e, [e] {
            if (!e->isPlaying()) e->deleteLater();
        });
        QObject::connect(e, &QSoundEffect::statusChanged, e, [failed = failed_, e] {
            if (e->status() != QSoundEffect::Error) return;
            *failed = true;
            e->deleteLater();
        });
        QTimer::singleShot(kEffectBackstopMs, e, [e] { e->deleteLater(); });
        e->play(); // starts once the samples are ready
        return e;
    }

    QObject* startMedia(QByteArray bytes) {
        auto* m = new QMediaPlayer(owner_);
        m->setAudioOutput(new QAudioOutput(m));
        auto* backstop = new QTimer(m);
        backstop->setSingleShot(true);
        QObject::connect(backstop, &QTimer::timeout, m, [m] { endPlay(m); });
        backstop->start(kMediaSlackMs);
        QObject::connect(m, &QMediaPlayer::durationChanged, backstop, [backstop](qint64 ms) {
            if (ms > 0)
                backstop->start(int(std::min<qint64>(ms, 24 * 3600 * 1000)) + kMediaSlackMs);
        });
        QObject::connect(m, &QMediaPlayer::mediaStatusChanged, m,
                         [failed = failed_, m](QMediaPlayer::MediaStatus st) {
                             if (st == QMediaPlayer::InvalidMedia) *failed = true;
                             if (st == QMediaPlayer::EndOfMedia || st == QMediaPlayer::InvalidMedia)
                                 endPlay(m);
                         });
        QObject::connect(m, &QMediaPlayer::errorOccurred, m, [failed = failed_, m] {
            *failed = true;
            endPlay(m);
        });
        // The buffer belongs to the player and goes with it. The address
        // given with it only names the kind of file; the player never opens
        // it while it has the bytes.
        auto* buffer = new QBuffer(m);
        buffer->setData(std::move(bytes));
        buffer->open(QIODevice::ReadOnly);
        m->setSourceDevice(buffer, isResource(path()) ? QUrl(QStringLiteral("qrc") + path())
                                                      : QUrl::fromLocalFile(path()));
        m->play();
        return m;
    }

    SoundKind kind_;
    QPointer<QObject> owner_;
    QList<QPointer<QObject>> plays_;
    // Shared with the plays, which may outlive the sound.
    std::shared_ptr<bool> failed_ = std::make_shared<bool>(false);
};

QMessageBox::Icon qtIcon(Icon i) {
    switch (i) {
    case Icon::Note:
        return QMessageBox::Information;
    case Icon::Caution:
        return QMessageBox::Warning;
    case Icon::Stop:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

class QtPlatform : public Platform {
  public:
    Button message(const Message& m) override {
        // Messages may break lines with a carriage return, which Qt's text
        // drawing would show as a blank.
        QString text = m.text;
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
            .replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QMessageBox box(qtIcon(m.icon), m.title, text, QMessageBox::NoButton);
        // A message may quote a path or a name the director typed.
        box.setTextFormat(Qt::PlainText);
        box.setWindowModality(Qt::ApplicationModal);
        if (!m.explanation.isEmpty()) box.setInformativeText(m.explanation);
        QPushButton* action = box.addButton(m.action, QMessageBox::AcceptRole);
        QPushButton* alternate = m.alternate.isEmpty()
                                     ? nullptr
                                     : box.addButton(m.alternate, QMessageBox::DestructiveRole);
        QPushButton* cancel =
            m.cancel.isEmpty() ? nullptr : box.addButton(m.cancel, QMessageBox::RejectRole);
        box.setDefaultButton(action);
        if (cancel) box.setEscapeButton(cancel);
        box.exec();
        QAbstractButton* hit = box.clickedButton();
        if (hit && hit == alternate) return Button::Alternate;
        if (hit && hit == cancel) return Button::Cancel;
        if (!hit && cancel) return Button::Cancel;
        return Button::Action;
    }
    QString openFile(const FileFilter& filter) override {
        return QFileDialog::getOpenFileName(nullptr, QString(), QString(), filter.text());
    }
    QString saveFile(const QString& defaultName, const FileFilter& filter) override {
        QFileDialog dlg(nullptr, QString(), QString(), filter.text());
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without the type's extension gets it, so the file
        // shows up again under the same filter.
        const QString suffix = filter.pattern.mid(2);
        if (filter.pattern.startsWith(QLatin1String("*.")) && !suffix.contains(QLatin1Char('*')))
            dlg.setDefaultSuffix(suffix);
        dlg.selectFile(defaultName);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
        return dlg.selectedFiles().constFirst();
    }
    std::optional<QColor> pickColor(const QColor& initial, const QString& prompt) override {
        QColor c = QColorDialog::getColor(initial, nullptr, prompt);
        if (!c.isValid()) return std::nullopt;
        return c;
    }
    bool pageSetup(QPrinter& printer) override {
        QPageSetupDialog dlg(&printer);
        return dlg.exec() == QDialog::Accepted;
    }
    bool printDialog(QPrinter& printer, QWidget* parent) override {
        QPrintDialog dlg(&printer, parent);
        return dlg.exec() == QDialog::Accepted;
    }
    void openUrl(const QString& url) override { QDesktopServices::openUrl(QUrl(url)); }
    QDateTime now() override { return QDateTime::currentDateTime(); }
    qint64 monotonicMs() override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    QSize screenSize() override {
        const auto screens = QGuiApplication::screens();
        if (screens.isEmpty()) return QSize(1024, 768);
        return screens.constFirst()->geometry().size();
    }
    SoundRef loadSound(const QString& path, SoundKind kind) override {
        QObject* owner = soundOwner();
        if (!owner || !decodesToSound(path)) return nullptr;
        return std::make_shared<QtSound>(path, kind, owner);
    }
};

std::unique_ptr<Platform>& slot() {
    static std::unique_ptr<Platform> p;
    return p;
}

} // namespace

std::unique_ptr<Platform> makeQtPlatform() {
    return std::make_unique<QtPlatform>();
}

Platform& current() {
    auto& p = slot();
    if (!p) p = makeQtPlatform();
    return *p;
}

std::unique_ptr<Platform> install(std::unique_ptr<Platform> p) {
    auto old = std::move(slot());
    slot() = std::move(p);
    return old;
}

} // namespace platform
