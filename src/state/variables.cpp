/*
 * Resets the shared globals to their start values and maps level lengths to rows of the interval
 * pop-ups through minutechoices, whose order fixes each row.
 */
#include "state/variables.h"
#include <QStringList>

namespace variables {

template <class A> static void clearArray(A& a) {
    // Fills every slot, index 0 included, with a value-initialized element: 0 for numbers, an
    // empty string, a null pointer.
    a.fill(typename A::value_type{});
}

void resetToStartValues() {
    rmins2 = rmins1 = rsec2 = rsec1 = 0;
    mins2 = mins1 = sec2 = sec1 = 0;
    ehour = emins2 = emins1 = esec2 = esec1 = 0;
    clearArray(timetext);
    currentblind = 0;
    onbreak = false;
    counter = counter2 = 0;
    clearArray(payoutt);
    gameon = false;
    clearArray(smallblind);
    clearArray(bigblind);
    clearArray(currentante);
    mins = bmins = 0;
    enablebreaks = false;
    breaksafterevery = 0;
    clearArray(breaktext);
    nnumberpayouts = 0;
    clearArray(npayout);
    clearArray(npercents);
    nplayers = ntotalchips = ntotalprize = 0;
    rebuyamount = rebuychips = addonamount = addonchips = 0;
    nbuyin = nccp = 0;
    noofrebuys = noofaddons = 0;
    clearArray(olddata);
    startingplayers = startingprizepool = startingchips = 0;
    welcometext.clear();
    scrolltext.clear();
    // Not cleared with clearArray, because a default QColor is invalid rather than the black the
    // header starts with.
    thetextcolor.fill(QColor(0, 0, 0));
    clearArray(textsize);
    clearArray(textv);
    bkc = 0;
    picabs.clear();
    BackgroundAnimation = 0;
    ShowBlindNumber = HideTimeRemaining = false;
    custompic = custompic2 = custompic3 = QImage();
    audiosetting = audiosetting2 = 0;
    playaudio = playaudio2 = false;
    sndabs.clear();
    sndabs2.clear();
    tune.reset();
    tune2.reset();
    versiontext.clear();
    saveallsettings = noerror = 0;
    gcurrency.clear();
    clearArray(pb);
    clearArray(worksheetstring);
}

} // namespace variables

namespace minutes {

int rowFor(qint64 m) {
    // Linear search: rowFor(15) returns 3, and a length that is not offered, such as 7, gives -1.
    for (int i = 0; i < int(minutechoices.size()); ++i)
        if (minutechoices[size_t(i)] == m) return i;
    return -1;
}

int forRow(int row) {
    // forRow(12) gives 90 and forRow(13) gives -1, since the list has 13 entries.
    if (row < 0 || row >= int(minutechoices.size())) return -1;
    return minutechoices[size_t(row)];
}

QStringList rowTexts() {
    QStringList out;
    for (int m : minutechoices)
        out << QStringLiteral("%1 Mins").arg(m);
    return out;
}

} // namespace minutes
