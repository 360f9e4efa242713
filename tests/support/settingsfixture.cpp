#include "settingsfixture.h"
#include "settings/settingsfile.h"
#include "state/defaults.h"
#include "state/variables.h"

namespace fixtures {

QStringList defaultLines() {
    variables::resetToStartValues();
    defaults::setBuiltin(nullptr);
    return settingsfile::compose();
}

QByteArray joined(const QStringList& lines, const char* end, bool trailing) {
    QByteArray out = lines.join(QString::fromLatin1(end)).toUtf8();
    if (trailing && !lines.isEmpty()) out += end;
    return out;
}

} // namespace fixtures
