#pragma once
// Line numbers of the 219-line settings file, counted from 1 as in the file,
// each named after the setting it holds. at() turns one into an index of the
// file's lines in a QStringList.

namespace settingsline {

constexpr int at(int line) {
    return line - 1;
}

inline constexpr int versiontext = 1; // the header line
// Level 1..26: small blind, big blind, ante.
constexpr int smallblind(int level) {
    return 2 + 3 * (level - 1);
}
constexpr int bigblind(int level) {
    return 3 + 3 * (level - 1);
}
constexpr int currentante(int level) {
    return 4 + 3 * (level - 1);
}
inline constexpr int nnumberpayouts = 80;
// Place 1..30.
constexpr int npayout(int place) {
    return 80 + place;
}
constexpr int npercents(int place) {
    return 110 + place;
}
inline constexpr int nplayers = 141;
inline constexpr int ntotalchips = 142;
inline constexpr int ntotalprize = 143;
inline constexpr int playaudio = 144;
inline constexpr int scrolltext = 145;
// Text colour 1..5, one line per component.
constexpr int textRed(int n) {
    return 146 + 3 * (n - 1);
}
constexpr int textGreen(int n) {
    return 147 + 3 * (n - 1);
}
constexpr int textBlue(int n) {
    return 148 + 3 * (n - 1);
}
inline constexpr int mins = 161; // the level length
inline constexpr int bmins = 162;
inline constexpr int enablebreaks = 163;
inline constexpr int breaksafterevery = 164;
// Break 1..25.
constexpr int breaktext(int k) {
    return 164 + k;
}
inline constexpr int welcometext = 190;
inline constexpr int rebuyamount = 191;
inline constexpr int rebuychips = 192;
inline constexpr int addonamount = 193;
inline constexpr int addonchips = 194;
inline constexpr int saveallsettings = 195;
inline constexpr int bkc = 196; // the background choice
inline constexpr int picabs = 197;
inline constexpr int audiosetting = 198; // the level sound
inline constexpr int sndabs = 199;
inline constexpr int nbuyin = 200;
inline constexpr int nccp = 201;
// Text 1..5.
constexpr int textsize(int n) {
    return 201 + n;
}
inline constexpr int playaudio2 = 207;
inline constexpr int audiosetting2 = 208; // the break sound
inline constexpr int sndabs2 = 209;
constexpr int textv(int n) {
    return 209 + n;
}
inline constexpr int gcurrency = 215;
inline constexpr int noerror = 216;
inline constexpr int BackgroundAnimation = 217;
inline constexpr int ShowBlindNumber = 218;
inline constexpr int HideTimeRemaining = 219;

// The desktop reader stops after this line.
inline constexpr int lastDesktopLine = noerror;
inline constexpr int count = 219;

static_assert(currentante(26) + 1 == nnumberpayouts);
static_assert(npercents(30) + 1 == nplayers);
static_assert(textBlue(5) + 1 == mins);
static_assert(breaktext(25) + 1 == welcometext);
static_assert(textv(5) + 1 == gcurrency);
static_assert(HideTimeRemaining == count);

} // namespace settingsline
