/*
 * Implements Platform with Qt's standard dialogs, the steady clock and the first screen, and keeps
 * the platform in use in a function-local slot. current builds the Qt platform on first use when
 * nothing was installed; install swaps in another and hands back the previous one, which is empty
 * if none had been made yet.
 */
#include "platform/platform.h"
#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <chrono>

namespace platform {

QString FileFilter::text() const {
    // With no pattern the dialogs get no filter string, so they list every file; otherwise
    // "Kestrova" and "*.kvr" give "Kestrova (*.kvr)".
    if (pattern.isEmpty()) return QString();
    return QStringLiteral("%1 (%2)").arg(description, pattern);
}

namespace {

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
    // Reached only for a value outside the four enumerators.
    return QMessageBox::NoIcon;
}

class QtPlatform : public Platform {
  public:
    Button message(const Message& m) override {
        // Messages may break lines with a carriage return, which Qt's text
        // drawing would show as a blank.
        QString text = m.text;
        // "\r\n" is replaced first so that it becomes one newline rather than two.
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
        // When no button was clicked, the box counts as cancelled if it has a Cancel button and as
        // the action otherwise.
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
        // For "*.kvr" the suffix is "kvr"; a pattern such as "*.*" or "*.k*" keeps a star in its
        // suffix and sets no default.
        if (filter.pattern.startsWith(QLatin1String("*.")) && !suffix.contains(QLatin1Char('*')))
            dlg.setDefaultSuffix(suffix);
        dlg.selectFile(defaultName);
        // Cancelling, or accepting with nothing chosen, gives the empty string.
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
        return dlg.selectedFiles().constFirst();
    }
    std::optional<QColor> pickColor(const QColor& initial, const QString& prompt) override {
        QColor c = QColorDialog::getColor(initial, nullptr, prompt);
        // QColorDialog gives an invalid colour when cancelled.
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
        // steady_clock never goes back, as monotonicMs requires; its epoch is arbitrary, so only
        // differences between readings mean anything.
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    QSize screenSize() override {
        const auto screens = QGuiApplication::screens();
        // With no screen known, a 1024 by 768 screen is assumed.
        if (screens.isEmpty()) return QSize(1024, 768);
        return screens.constFirst()->geometry().size();
    }
    SoundRef loadSound(const QString& path) override { return loadDecodedSound(path); }
};

std::unique_ptr<Platform>& slot() {
    // Created on the first call and kept until the program exits.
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
    // Moving out leaves the slot empty until the next line fills it; installing nullptr makes the
    // next current() build a fresh Qt platform.
    auto old = std::move(slot());
    slot() = std::move(p);
    return old;
}

} // namespace platform
