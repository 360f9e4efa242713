#include "platform/platform.h"
#include <QApplication>
#include <QAudioOutput>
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
#include <QUrl>
#include <chrono>

namespace platform {

QString FileFilter::text() const {
    if (pattern.isEmpty()) return QString();
    return QStringLiteral("%1 (%2)").arg(description, pattern);
}

namespace {

// Every Qt sound object lives under one owner that goes before the
// application does: at aboutToQuit, or at the latest with the application's
// children. Sounds are also held by the settings and by the built-in cache,
// which outlive the application; a sound whose Qt object is gone stays silent.
QObject* soundOwner() {
    static QPointer<QObject> owner;
    if (!owner) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return nullptr;
        owner = new QObject(app);
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { delete owner.data(); });
    }
    return owner;
}

QUrl soundUrl(const QString& path) {
    return path.startsWith(QLatin1String(":/")) ? QUrl(QStringLiteral("qrc") + path)
                                                : QUrl::fromLocalFile(path);
}

class QtEffectSound : public Sound {
  public:
    QtEffectSound(const QString& path, QObject* owner)
        : Sound(path), effect_(new QSoundEffect(owner)) {
        effect_->setSource(soundUrl(path));
    }
    ~QtEffectSound() override { delete effect_.data(); }
    void play() override {
        if (!effect_) return;
        if (effect_->isPlaying()) effect_->stop();
        effect_->play();
    }
    Status status() const override {
        if (!effect_) return Status::Failed;
        if (effect_->isPlaying()) return Status::Playing;
        switch (effect_->status()) {
        case QSoundEffect::Ready:
            return Status::Ready;
        case QSoundEffect::Error:
            return Status::Failed;
        default:
            return Status::Loading;
        }
    }

  private:
    QPointer<QSoundEffect> effect_;
};

class QtMediaSound : public Sound {
  public:
    QtMediaSound(const QString& path, QObject* owner) : Sound(path), owner_(owner) {
        player_ = makePlayer();
    }
    ~QtMediaSound() override { delete player_.data(); }
    void play() override {
        // A file that did not decode stays silent rather than "playing".
        if (!owner_ || status() == Status::Failed) return;
        // Every start gets a fresh player. Under PulseAudio a stream that
        // waited long in pause was seen to stall for good, its alert never
        // heard; and a new start ends the one before, so a second test
        // while the first still plays starts the sound over.
        delete player_.data();
        player_ = makePlayer();
        player_->play();
    }
    Status status() const override {
        if (!player_ || player_->error() != QMediaPlayer::NoError) return Status::Failed;
        if (player_->playbackState() == QMediaPlayer::PlayingState) return Status::Playing;
        switch (player_->mediaStatus()) {
        case QMediaPlayer::LoadedMedia:
        case QMediaPlayer::BufferedMedia:
        case QMediaPlayer::EndOfMedia:
            return Status::Ready;
        case QMediaPlayer::InvalidMedia:
            return Status::Failed;
        default:
            return Status::Loading;
        }
    }

  private:
    QMediaPlayer* makePlayer() {
        auto* player = new QMediaPlayer(owner_);
        player->setAudioOutput(new QAudioOutput(player));
        player->setSource(soundUrl(path()));
        return player;
    }

    QPointer<QObject> owner_;
    QPointer<QMediaPlayer> player_;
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
        if (!looksLikeSound(path)) return nullptr;
        QObject* owner = soundOwner();
        if (!owner) return nullptr;
        if (kind == SoundKind::Effect) return std::make_shared<QtEffectSound>(path, owner);
        return std::make_shared<QtMediaSound>(path, owner);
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
