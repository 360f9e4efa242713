/*
 * Builds settings-file contents for tests. defaultLines lets the program's own composer write the
 * start values. allDifferentLines spells out a complete file by hand in the line order of
 * settingslines.h. joined turns any list of lines into file bytes.
 */
#include "settingsfixture.h"
#include "settings/settingsfile.h"
#include "state/defaults.h"
#include "state/variables.h"

namespace fixtures {

QStringList defaultLines() {
    // Both resets come first, so compose() writes the start values whatever earlier cases left
    // behind.
    variables::resetToStartValues();
    defaults::setBuiltin(nullptr);
    return settingsfile::compose();
}

QStringList allDifferentLines() {
    QStringList l;
    l << QStringLiteral("2.5 - Kestrova Data File (Friday)");
    for (int i = 1; i <= 26; ++i)
        l << QString::number(i * 1000 + 1) << QString::number(i * 1000 + 2)
          << QString::number(i * 1000 + 3);
    l << QStringLiteral("29"); // payouts
    // Places 1 to 30 take p*3 with ".25" as the payout and p with ".50" as the percent; place 2
    // gives "6.25" and "2.50".
    for (int p = 1; p <= 30; ++p)
        l << QStringLiteral("%1.25").arg(p * 3);
    for (int p = 1; p <= 30; ++p)
        l << QStringLiteral("%1.50").arg(p);
    l << QStringLiteral("123") << QStringLiteral("246000") << QStringLiteral("1230");
    l << QStringLiteral("1") << QStringLiteral("Good luck, ünïcode €"); // level sound on
    for (int j = 1; j <= 5; ++j)
        l << QString::number(j * 40 + 1) << QString::number(j * 40 + 2)
          << QString::number(j * 40 + 3);
    l << QStringLiteral("45") << QStringLiteral("20") << QStringLiteral("1") // breaks on
      << QStringLiteral("3");
    for (int k = 1; k <= 25; ++k)
        l << QStringLiteral("Pause %1").arg(k);
    l << QStringLiteral("Friday Night") << QStringLiteral("11") << QStringLiteral("1100")
      << QStringLiteral("12") << QStringLiteral("1200") << QStringLiteral("1") // auto-save on
      << QStringLiteral("5") << QStringLiteral("/pics/felt.png") << QStringLiteral("0")
      << QStringLiteral("/sounds/level.wav") << QStringLiteral("40") << QStringLiteral("3000");
    for (int n = 1; n <= 5; ++n)
        l << QString::number(50 + n);
    l << QStringLiteral("0") // break sound off
      << QStringLiteral("1") << QStringLiteral("/sounds/break.wav");
    for (int n = 1; n <= 5; ++n)
        l << QString::number(100 + n);
    l << QStringLiteral("EUR") << QStringLiteral("1") // no payout warning
      << QStringLiteral("0") << QStringLiteral("1") << QStringLiteral("0");
    return l;
}

QByteArray joined(const QStringList& lines, const char* end, bool trailing) {
    QByteArray out = lines.join(QString::fromLatin1(end)).toUtf8();
    // The separator goes between lines and once more at the end only when trailing; an empty list
    // gives empty bytes either way. For example, {"a","b"} with "\r\n" gives "a\r\nb\r\n".
    if (trailing && !lines.isEmpty()) out += end;
    return out;
}

} // namespace fixtures
