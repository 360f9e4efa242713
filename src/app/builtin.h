#pragma once
// The pictures and the alert sound that ship with the program. Each accessor
// opens its file on first use and hands out the same object afterwards; a
// picture that failed to open is tried again next time, the sound only once
// per run. Of the four backgrounds (bk1, bk2b, feltb, bk4d) only the one
// asked for last is kept: asking for another releases it, so a caller takes
// its own copy (a shared QImage) at once. The file names come from the list
// src/app/builtin.files, which the generator (tools/genres) and the build
// share.
#include "platform/sound.h"
#include <QImage>
#include <QString>

namespace builtin {

QImage* _x_kvrtitle();
QImage* _x_Blinds24();
QImage* _x_Players24();
QImage* _x_Audio24();
QImage* _x_Breaks24();
QImage* _x_Display24();
QImage* _x_Table24();
QImage* _x_play24();
QImage* _x_settings();
QImage* _x_bk1();
QImage* _x_bk2b();
QImage* _x_feltb();
QImage* _x_bk4d();
QImage* _x_pAbout2();
QImage* _x_QZMLogo2x1();
QImage* _x_Players16();
QImage* _x_Blinds16();
QImage* _x_Breaks16();
QImage* _x_Table16();
QImage* _x_Audio16();
QImage* _x_Display16();
platform::SoundRef _x_gong();

// Makes pure white fully transparent, in place: the pictures whose white
// areas are meant to be drawn see-through.
void makeWhiteTransparent(QImage& img);

// Where the files are read from: the resources compiled into the program
// (":/res/") unless a test points elsewhere. Changing it forgets every cached
// picture and lets the sound be tried once more.
QString folder();
void setFolder(const QString& folder);

} // namespace builtin
