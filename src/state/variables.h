#pragma once
// The tournament state shared by every window. Plain globals on purpose:
// the setting windows and the clock talk to each other only through these.
#include "platform/sound.h"
#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>

namespace variables {

// Clock digits and run state
inline qint64 rmins2 = 0, rmins1 = 0, rsec2 = 0, rsec1 = 0;
inline qint64 mins2 = 0, mins1 = 0, sec2 = 0, sec1 = 0;
inline qint64 ehour = 0, emins2 = 0, emins1 = 0, esec2 = 0, esec1 = 0;
inline std::array<qint64, 9> timetext{};
inline qint64 currentblind = 0;
inline bool onbreak = false;
inline qint64 counter = 0;
inline qint64 counter2 = 0;
inline std::array<QString, 101> payoutt{};
inline bool gameon = false;

// Schedule and breaks
inline std::array<qint64, 101> smallblind{};
inline std::array<qint64, 101> bigblind{};
inline std::array<qint64, 101> currentante{};
inline qint64 mins = 0;
inline qint64 bmins = 0;
inline bool enablebreaks = false;
inline qint64 breaksafterevery = 0;
inline std::array<QString, 26> breaktext{};

// Players, money and payouts
inline qint64 nnumberpayouts = 0;
inline std::array<QString, 101> npayout{};
inline std::array<QString, 101> npercents{};
inline qint64 nplayers = 0;
inline qint64 ntotalchips = 0;
inline qint64 ntotalprize = 0;
inline qint64 rebuyamount = 0, rebuychips = 0, addonamount = 0, addonchips = 0;
inline qint64 nbuyin = 0;
inline qint64 nccp = 0;
inline qint64 noofrebuys = 0, noofaddons = 0;
inline std::array<qint64, 11> olddata{};
inline qint64 startingplayers = 0, startingprizepool = 0, startingchips = 0;

// Appearance
inline QString welcometext;
inline QString scrolltext;
inline std::array<QColor, 6> thetextcolor = [] {
    std::array<QColor, 6> a;
    a.fill(QColor(0, 0, 0)); // black, not Qt's invalid colour
    return a;
}();
inline std::array<qint64, 6> textsize{};
inline std::array<qint64, 6> textv{};
inline qint64 bkc = 0;
inline QString picabs;
inline qint64 BackgroundAnimation = 0;
inline bool ShowBlindNumber = false;
inline bool HideTimeRemaining = false;
inline QImage custompic, custompic2, custompic3;

// Audio
inline qint64 audiosetting = 0, audiosetting2 = 0;
inline bool playaudio = false, playaudio2 = false;
inline QString sndabs, sndabs2;
inline platform::SoundRef tune, tune2;

// Settings and preferences
inline QString versiontext;
inline qint64 saveallsettings = 0;
inline qint64 noerror = 0;
inline QString gcurrency;

// Worksheet
inline std::array<QPointer<QObject>, 501> pb{};
inline std::array<QString, 501> worksheetstring{};

// Puts every global back to its program-start value (zero, False, empty,
// black, absent). The program never needs this; tests do between cases.
void resetToStartValues();

} // namespace variables

// The level and break lengths every interval pop-up offers, in row order.
inline constexpr std::array<int, 13> minutechoices{3,  5,  10, 15, 20, 25, 30,
                                                   35, 40, 45, 50, 60, 90};

namespace minutes {
// Row of a pop-up for a length, or -1 when the length is not offered.
int rowFor(qint64 minutes);
// Length for a row, or -1 for a row outside the list.
int forRow(int row);
// "3 Mins" .. "90 Mins", for filling a pop-up.
QStringList rowTexts();
} // namespace minutes
