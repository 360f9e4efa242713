/*
 * Supplies the help text and splits it into two pages. text() builds the text from a fixed list of
 * paragraphs joined by blank lines, in which the paragraph "***" serves as the page break. pages()
 * finds the first "***" and returns what lies before it as page 1 and what lies after it as page
 * 2. It trims a fixed number of characters on each side by counting, not by searching for
 * separators. A text without the marker is one page with an empty second.
 */
#include "help/helptext.h"
#include <QStringList>

namespace helptext {

// Built afresh on each call from literals, so every call returns the same text.
QString text() {
    // Paragraphs "---" are ordinary text as far as this file goes. Only the first "***" is a page
    // break for pages(); any later one would stay inside page 2.
    const QStringList paragraphs = {
        QStringLiteral("How To Use Kestrova:"),
        QStringLiteral("For multiple monitors, simply drag the control panel window to the extra "
                       "monitor."),
        QStringLiteral("---"),
        QStringLiteral("Step 1: Choose blind increase interval. This is how long each blind level "
                       "lasts. The interval can be changed while the tournament is running."),
        QStringLiteral("Step 2: Blinds and Ante Schedule. Enter the small blind, big blind and "
                       "ante of every level. If you play without antes, leave the ante fields "
                       "blank or at 0. Press Tab to move from box to box. Values can not exceed "
                       "2147484000 (2.1 Billion)."),
        QStringLiteral("You can also choose one of the presets, or use the auto-fill option, which "
                       "doubles the starting blinds for each interval."),
        QStringLiteral("Step 3: Players and Payout Setup. Enter the total number of players, the "
                       "buy-in amounts, the starting chips and the number of payouts to get the "
                       "total prize pool."),
        QStringLiteral("Adjust the number of payouts to the desired amount, and Kestrova will auto "
                       "calculate the payout amounts based on a standard WSOP schedule."),
        QStringLiteral("You can then adjust each payout amount or payout percentage by hand."),
        QStringLiteral("Once the tournament has begun, use this same window to add rebuys and "
                       "add-ons; the prize pool is readjusted for you."),
        QStringLiteral("Step 4: Specify audio alerts for blind increases and break notifications. "
                       "Breaks of 10 minutes or longer will trigger the break alert sound when 2 "
                       "minutes remain in the break as a warning."),
        QStringLiteral("Step 5: Breaks Duration. Choose whether to have breaks, how often they "
                       "come and how long they last. You can enter a custom text message for each "
                       "break, for example \"Color up $5 chips\" for break 2."),
        QStringLiteral("Step 6: Appearance/Display Settings. Choose the text colors of the timer, "
                       "the blinds, the players and the top and bottom texts. Pick one of the "
                       "built-in backgrounds or a picture of your own, such as a photo or your "
                       "club's logo. You can also set the size and vertical placement of each "
                       "text. On low resolution monitors the blinds text may need to be made "
                       "smaller when blinds are over 1000000 (1 Mil)."),
        QStringLiteral("***"),
        QStringLiteral("After all these settings are complete, you are ready to start the "
                       "tournament. If the auto-save preference is on (in the Preferences "
                       "window), all settings are saved as your defaults and restored the next "
                       "time you run Kestrova."),
        QStringLiteral("Before you start, you can also use the File menu to open and save "
                       "different tournament configurations."),
        QStringLiteral("Click \"Start Tournament\" to begin."),
        QStringLiteral("---"),
        QStringLiteral("Managing the tournament while it is running:"),
        QStringLiteral("At any time, click the control panel icon in the upper-left corner of the "
                       "clock window to open the director's management tools."),
        QStringLiteral("From the control panel you can update the players remaining, pause the "
                       "countdown, advance to the next blind or through a break, toggle full "
                       "screen, change the time between blinds, add rebuys and add-ons (and adjust "
                       "the payout amounts), and change the blind structure, audio settings and "
                       "display settings."),
        QStringLiteral("To exit the tournament, use the control panel. On exit the settings go "
                       "back to the ones saved when the tournament started (with auto-save on), "
                       "or else to the last saved defaults."),
    };
    // Joining with two newlines puts a blank line between paragraphs. The two characters just
    // before "***" are therefore this separator, which page 1 leaves off.
    return paragraphs.join(QStringLiteral("\n\n"));
}

Pages pages(const QString& text) {
    const qsizetype marker = text.indexOf(QLatin1String("***"));
    // Without a marker the whole text is page 1 and page 2 is empty; an empty text gives two empty
    // pages.
    if (marker < 0) return {text, QString()};
    // Counted as the layout does: the marker stands at position p (from 1);
    // page 1 is the first p - 3 characters, page 2 the last n - p - 3.
    const qsizetype p = marker + 1;
    const qsizetype n = text.size();
    // qMax keeps both lengths at 0 or more. A marker at index 0 or 1 makes p - 3 negative, and one
    // within the last few characters makes n - p - 3 negative, each giving an empty page instead.
    const qsizetype firstLength = qMax<qsizetype>(0, p - 3);
    const qsizetype secondLength = qMax<qsizetype>(0, n - p - 3);
    // For a 300-character text with the marker at index 100, p is 101 and page 1 is indexes 0 to
    // 97. Page 2 is the last 196 characters, indexes 104 to 299. Both lengths are at most n, so
    // left and right never reach past the text.
    return {text.left(firstLength), text.right(secondLength)};
}

} // namespace helptext
