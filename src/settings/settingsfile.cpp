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

QString oneLine(const QString& text) {
    return form::oneLine(text);
}

QString flag(bool b) {
    return b ? QStringLiteral("1") : QStringLiteral("0");
}
QString number(qint64 n) {
    return QString::number(n);
}

// The lines of a file as the writer ended them, read before any setting
// changes, so that a refused file changes none.
struct FileLines {
    QStringList lines;
    int tooLong = 0; // the first line longer than lineLimit, or 0
};

// Reads up to `count` lines. A line longer than a field takes refuses the
// file; reading stops there, so a file without line ends is never read past
// a few times the limit.
FileLines readLines(QIODevice& in, int count) {
    // A character takes at most three bytes, so a line of more bytes than
    // this holds more characters than a field takes.
    constexpr qint64 byteLimit = 3 * qint64(lineLimit) + 2; // with its CR LF
    FileLines f;
    bool failed = false;
    QByteArray chunk(64 * 1024, Qt::Uninitialized); // one buffer for every line
    while (int(f.lines.size()) < count && !in.atEnd() && !failed) {
        QByteArray line;
        while (!in.atEnd()) {
            const qint64 got = in.readLine(chunk.data(), chunk.size());
            if (got <= 0) { // a read error: the file ends here
                failed = true;
                break;
            }
            line.append(chunk.constData(), got);
            if (line.size() > byteLimit) {
                f.tooLong = int(f.lines.size()) + 1;
                return f;
            }
            if (line.endsWith('\n')) break;
        }
        if (failed && line.isEmpty()) break;
        if (line.endsWith('\n')) line.chop(1);
        if (line.endsWith('\r')) line.chop(1); // files that went through a CRLF system
        QString text = QString::fromUtf8(line);
        if (text.size() > lineLimit) {
            f.tooLong = int(f.lines.size()) + 1;
            return f;
        }
        f.lines << std::move(text);
    }
    return f;
}

// Hands out the lines in order; a line past the end of the file reads as
// empty.
class LineReader {
  public:
    explicit LineReader(const QStringList& lines) : lines_(lines) {}
    QString next() { return at_ < lines_.size() ? lines_.at(at_++) : (++at_, QString()); }
    bool atEnd() const { return at_ >= lines_.size(); }

  private:
    const QStringList& lines_;
    qsizetype at_ = 0;
};

// The lines that hold a text; every other line holds a number.
bool isTextLine(int line) {
    return line == 1 || (line >= 81 && line <= 140) || line == 145 ||
           (line >= 165 && line <= 190) || line == 197 || line == 199 || line == 209 || line == 215;
}

// The first line of an auto-save file that holds no number where the writer
// writes one, or 0. The writer never writes a blank or anything but digits
// there: such a line means the file was damaged or its lines shifted.
int firstLineWithoutNumber(const QStringList& lines) {
    const int last = int(std::min<qsizetype>(lines.size(), lineCount));
    for (int line = 2; line <= last; ++line)
        if (!isTextLine(line) && !num::isNumber(lines.at(line - 1).trimmed())) return line;
    return 0;
}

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

void reloadOne(qint64& setting, const QString& pathText, platform::SoundRef& tune) {
    if (reloadSound(setting, pathText, tune) == SoundFile::NoItem) setting = 0;
}

} // namespace

QStringList compose() {
    using namespace variables;
    QStringList l;
    l.reserve(lineCount);
    // A header taken over from another program's document would make the
    // file unreadable to the checking reader.
    const QString header = oneLine(versiontext);
    l << (header.contains(headerMark) && header.size() <= lineLimit ? header : builtinHeader);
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

QString tooLongLine(int line) {
    return QStringLiteral("Line %1 is longer than a field takes (%2 characters).")
        .arg(line)
        .arg(num::grouped(lineLimit));
}

QString settingName(int line) {
    const QString players = QStringLiteral("the window \"Player and Buy-In Configuration\"");
    const QString looks = QStringLiteral("the window \"Appearance Settings\"");
    const QString sounds = QStringLiteral("the window \"Audio Alerts\"");
    if (line >= 81 && line <= 110)
        return QStringLiteral("the payout of rank %1 in %2").arg(line - 80).arg(players);
    if (line >= 111 && line <= 140)
        return QStringLiteral("the percentage of rank %1 in %2").arg(line - 110).arg(players);
    if (line >= 165 && line <= 189)
        return QStringLiteral("\"Message For Break # %1\" in the window \"Break Setup\"")
            .arg(line - 164);
    switch (line) {
    case 1:
        return QStringLiteral("the header line");
    case 145:
        return QStringLiteral("\"Extra Message For Bottom Rotating Text\" in %1").arg(looks);
    case 190:
        return QStringLiteral("\"Message For Top Of Timer Window\" in %1").arg(looks);
    case 197:
        return QStringLiteral("the custom background picture in %1").arg(looks);
    case 199:
        return QStringLiteral("the custom sound for \"Blind Increase Notification Alert\" in %1")
            .arg(sounds);
    case 209:
        return QStringLiteral(
                   "the custom sound for \"Break Alert and Two Minute Break Warning\" in %1")
            .arg(sounds);
    case 215:
        return QStringLiteral("\"Currency Symbol\" in the window \"Kestrova Prefs\"");
    default:
        return QStringLiteral("line %1 of the settings").arg(line);
    }
}

void write(const QString& path) {
    const QStringList lines = compose();
    QByteArray data;
    int longest = 0; // the line of the longest text
    for (int i = 0; i < int(lines.size()); ++i) {
        data += lines.at(i).toUtf8();
        data += '\n';
        if (lines.at(i).size() > lines.at(longest).size()) longest = i;
    }
    const QString shown = QDir::toNativeSeparators(path);
    auto fail = [&](const QString& reason) {
        return WriteError(
            QStringLiteral("The settings could not be saved to \"%1\": %2").arg(shown, reason));
    };
    // Its own readers must take back whatever is written. A text longer
    // than a field takes can only come from code, yet the director must
    // learn which one stops every start of a tournament.
    if (data.size() > maxFileBytes)
        throw fail(QStringLiteral("they would take %1 bytes, more than a settings file may hold "
                                  "(%2 bytes). The longest text is %3, with %4 characters: "
                                  "shorten it and try again.")
                       .arg(num::grouped(data.size()), num::grouped(maxFileBytes),
                            settingName(longest + 1), num::grouped(lines.at(longest).size())));
    if (lines.at(longest).size() > lineLimit)
        throw fail(QStringLiteral("%1 holds %2 characters, more than a field takes (%3 "
                                  "characters). Shorten it and try again.")
                       .arg(settingName(longest + 1), num::grouped(lines.at(longest).size()),
                            num::grouped(lineLimit)));
    const QString reason = platform::saveWhole(path, data);
    if (!reason.isEmpty()) throw fail(reason);
}

platform::Opened openForReading(QFile& f) {
    return platform::openRegularFile(f, maxFileBytes);
}

FileRead readCheckingFile(const QString& path, const SelectRow& select, Source from,
                          QString* reason) {
    QFile f(path);
    switch (openForReading(f)) {
    case platform::Opened::Yes:
        break;
    case platform::Opened::TooLarge:
        return FileRead::Refused;
    case platform::Opened::Unusable:
        return FileRead::CannotOpen;
    }
    return readChecking(f, select, from, reason) ? FileRead::Read : FileRead::Refused;
}

bool readChecking(QIODevice& in, const SelectRow& select, Source from, QString* reason) {
    const FileLines f = readLines(in, lineCount);
    const QString header = f.lines.value(0);
    // A file whose first line says it is none of ours is refused for that.
    if (!f.lines.isEmpty() && !header.contains(headerMark)) return false;
    if (f.tooLong) {
        if (reason) *reason = tooLongLine(f.tooLong);
        return false;
    }
    if (!header.contains(headerMark)) return false; // an empty file
    if (from == Source::AutoSave) {
        if (f.lines.size() < oldestLineCount) return false;
        if (const int line = firstLineWithoutNumber(f.lines)) {
            if (reason) *reason = QStringLiteral("Line %1 holds no number.").arg(line);
            return false;
        }
    }
    variables::versiontext = header;
    LineReader r(f.lines);
    r.next();
    readBody(r, select);
    if (!r.atEnd()) variables::BackgroundAnimation = numberLine(r);
    variables::ShowBlindNumber = exactOneLine(r);
    variables::HideTimeRemaining = exactOneLine(r);
    return true;
}

bool readDesktop(QIODevice& in, const SelectRow& select, QString* reason) {
    const FileLines f = readLines(in, oldestLineCount);
    if (f.tooLong) {
        if (reason) *reason = tooLongLine(f.tooLong);
        return false;
    }
    LineReader r(f.lines);
    variables::versiontext = r.next();
    readBody(r, select);
    return true;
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
