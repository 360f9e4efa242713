#include "settings/settingsfile.h"
#include "app/num.h"
#include "platform/platform.h"
#include "platform/savefile.h"
#include "state/variables.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace settingsfile {

WriteError::WriteError(const QString& message) : std::runtime_error(message.toStdString()) {}

namespace {

QString oneLine(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString flag(bool b) {
    return b ? QStringLiteral("1") : QStringLiteral("0");
}
QString number(qint64 n) {
    return QString::number(n);
}

// Reads one line at a time, as the writer ended them. A line past the end
// of the file reads as empty.
class LineReader {
  public:
    explicit LineReader(QIODevice& in) : in_(in) {}

    QString next() {
        if (in_.atEnd()) return QString();
        QByteArray line;
        // A line longer than any value could be is cut at the limit and the
        // rest of it skipped, so a huge file without line ends cannot
        // exhaust memory.
        constexpr qint64 limit = 16 * 1024 * 1024;
        bool ended = false;
        while (!in_.atEnd()) {
            const QByteArray chunk = in_.readLine(64 * 1024);
            if (chunk.isEmpty()) break; // read error: treat as the end
            ended = chunk.endsWith('\n');
            if (line.size() < limit) line += chunk.left(limit - line.size());
            if (ended) break;
        }
        if (line.endsWith('\n')) line.chop(1);
        if (line.endsWith('\r')) line.chop(1); // files that went through a CRLF system
        return QString::fromUtf8(line);
    }
    bool atEnd() const { return in_.atEnd(); }

  private:
    QIODevice& in_;
};

qint64 numberLine(LineReader& r) {
    return num::intVal(r.next());
}

// 0 and 1 set the flag; any other value leaves it.
void flagLine(LineReader& r, bool& target) {
    const qint64 n = numberLine(r);
    if (n == 0)
        target = false;
    else if (n == 1)
        target = true;
}

bool exactOneLine(LineReader& r) {
    return num::val(r.next()) == 1.0;
}

int component(LineReader& r) {
    return int(std::clamp<qint64>(numberLine(r), 0, 255));
}

// Lines 2..216, shared by both readers.
void readBody(LineReader& r, const SelectRow& select) {
    using namespace variables;
    for (size_t i = 1; i <= 26; ++i) {
        smallblind[i] = numberLine(r);
        bigblind[i] = numberLine(r);
        currentante[i] = numberLine(r);
    }
    nnumberpayouts = numberLine(r);
    for (size_t p = 1; p <= 30; ++p)
        npayout[p] = r.next();
    for (size_t p = 1; p <= 30; ++p)
        npercents[p] = r.next();
    nplayers = numberLine(r);
    ntotalchips = numberLine(r);
    ntotalprize = numberLine(r);
    flagLine(r, playaudio);
    scrolltext = r.next();
    for (size_t j = 1; j <= 5; ++j) {
        const int red = component(r);
        const int green = component(r);
        const int blue = component(r);
        thetextcolor[j] = QColor(red, green, blue);
    }
    mins = numberLine(r);
    const int row = minutes::rowFor(mins);
    if (row >= 0 && select) select(row);
    bmins = numberLine(r);
    flagLine(r, enablebreaks);
    breaksafterevery = numberLine(r);
    for (size_t k = 1; k <= 25; ++k)
        breaktext[k] = r.next();
    welcometext = r.next();
    rebuyamount = numberLine(r);
    rebuychips = numberLine(r);
    addonamount = numberLine(r);
    addonchips = numberLine(r);
    saveallsettings = numberLine(r);
    bkc = numberLine(r);
    picabs = r.next();
    audiosetting = numberLine(r);
    sndabs = r.next();
    nbuyin = numberLine(r);
    nccp = numberLine(r);
    for (size_t n = 1; n <= 5; ++n)
        textsize[n] = numberLine(r);
    flagLine(r, playaudio2);
    audiosetting2 = numberLine(r);
    sndabs2 = r.next();
    for (size_t n = 1; n <= 5; ++n)
        textv[n] = numberLine(r);
    gcurrency = r.next();
    noerror = numberLine(r);
}

// Whether the open file holds at least `count` lines as the reader splits
// them (the last one may lack its line end). Leaves the file at its start.
bool hasLines(QFile& f, int count) {
    int lines = 0;
    char last = '\n';
    while (lines < count) {
        const QByteArray chunk = f.read(64 * 1024);
        if (chunk.isEmpty()) break;
        lines += int(chunk.count('\n'));
        last = chunk.back();
    }
    if (lines < count && last != '\n') ++lines;
    f.seek(0);
    return lines >= count;
}

void reloadOne(qint64& setting, const QString& pathText, platform::SoundRef& tune) {
    if (reloadSound(setting, pathText, tune) == SoundFile::NoItem) setting = 0;
}

} // namespace

QStringList compose() {
    using namespace variables;
    QStringList l;
    l.reserve(lineCount);
    l << oneLine(versiontext);
    for (size_t i = 1; i <= 26; ++i)
        l << number(smallblind[i]) << number(bigblind[i]) << number(currentante[i]);
    l << number(nnumberpayouts);
    for (size_t p = 1; p <= 30; ++p)
        l << oneLine(npayout[p]);
    for (size_t p = 1; p <= 30; ++p)
        l << oneLine(npercents[p]);
    l << number(nplayers) << number(ntotalchips) << number(ntotalprize);
    l << flag(playaudio) << oneLine(scrolltext);
    for (size_t j = 1; j <= 5; ++j) {
        const QColor& c = thetextcolor[j];
        l << number(c.red()) << number(c.green()) << number(c.blue());
    }
    l << number(mins);
    l << number(bmins) << flag(enablebreaks) << number(breaksafterevery);
    for (size_t k = 1; k <= 25; ++k)
        l << oneLine(breaktext[k]);
    l << oneLine(welcometext) << number(rebuyamount) << number(rebuychips) << number(addonamount)
      << number(addonchips) << number(saveallsettings) << number(bkc) << oneLine(picabs)
      << number(audiosetting) << oneLine(sndabs) << number(nbuyin) << number(nccp);
    for (size_t n = 1; n <= 5; ++n)
        l << number(textsize[n]);
    l << flag(playaudio2) << number(audiosetting2) << oneLine(sndabs2);
    for (size_t n = 1; n <= 5; ++n)
        l << number(textv[n]);
    l << oneLine(gcurrency) << number(noerror) << number(BackgroundAnimation);
    l << flag(ShowBlindNumber) << flag(HideTimeRemaining);
    return l;
}

void write(const QString& path) {
    QByteArray data;
    for (const QString& line : compose()) {
        data += line.toUtf8();
        data += '\n';
    }
    const QString shown = QDir::toNativeSeparators(path);
    auto fail = [&](const QString& reason) {
        return WriteError(
            QStringLiteral("The settings could not be saved to \"%1\": %2").arg(shown, reason));
    };
    // Its own readers must take back whatever is written; a text that came
    // from an older file or from code can still be longer than a field takes.
    if (data.size() > maxFileBytes)
        throw fail(QStringLiteral("they would take %1 bytes, more than a settings file may hold "
                                  "(%2 bytes). Shorten the longest texts and try again.")
                       .arg(num::grouped(data.size()), num::grouped(maxFileBytes)));
    const QString reason = platform::saveWhole(path, data);
    if (!reason.isEmpty()) throw fail(reason);
}

platform::Opened openForReading(QFile& f) {
    return platform::openRegularFile(f, maxFileBytes);
}

FileRead readCheckingFile(const QString& path, const SelectRow& select, Source from) {
    QFile f(path);
    switch (openForReading(f)) {
    case platform::Opened::Yes:
        break;
    case platform::Opened::TooLarge:
        return FileRead::Refused;
    case platform::Opened::Unusable:
        return FileRead::CannotOpen;
    }
    if (from == Source::AutoSave && !hasLines(f, oldestLineCount)) return FileRead::Refused;
    return readChecking(f, select) ? FileRead::Read : FileRead::Refused;
}

bool readChecking(QIODevice& in, const SelectRow& select) {
    LineReader r(in);
    const QString header = r.next();
    if (!header.contains(headerMark)) return false;
    variables::versiontext = header;
    readBody(r, select);
    if (!r.atEnd()) variables::BackgroundAnimation = numberLine(r);
    variables::ShowBlindNumber = exactOneLine(r);
    variables::HideTimeRemaining = exactOneLine(r);
    return true;
}

void readDesktop(QIODevice& in, const SelectRow& select) {
    LineReader r(in);
    variables::versiontext = r.next();
    readBody(r, select);
}

SoundFile resolveSound(const QString& pathText) {
    if (pathText.isEmpty()) return SoundFile::NoItem;
    const QFileInfo info(pathText);
    if (info.isRelative()) return SoundFile::NoItem;
    if (!info.dir().exists()) return SoundFile::NoItem;
    return info.exists() ? SoundFile::Present : SoundFile::Missing;
}

SoundFile reloadSound(qint64& setting, const QString& pathText, platform::SoundRef& sound) {
    if (setting != 2) return SoundFile::Present;
    const SoundFile found = resolveSound(pathText);
    if (found == SoundFile::Missing) setting = 0;
    if (found == SoundFile::Present) sound = platform::loadCustomSound(pathText);
    return found;
}

void reloadCustomSounds() {
    reloadOne(variables::audiosetting, variables::sndabs, variables::tune);
    reloadOne(variables::audiosetting2, variables::sndabs2, variables::tune2);
}

} // namespace settingsfile
