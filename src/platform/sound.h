#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace platform {

// A playable sound. Loading goes through the platform layer so that tests can
// record what would have been played instead of needing an audio device.
// Every play is a play of its own: a second start while the first still
// sounds lets both run to their end, so an alert never cuts off another.
class Sound {
  public:
    explicit Sound(QString path) : path_(std::move(path)) {}
    virtual ~Sound() = default;
    const QString& path() const { return path_; }
    // Starts a play without waiting on the file. False when nothing could
    // start because the path no longer names an ordinary file that can be
    // read (the file has gone, or a FIFO, a device or a folder has taken its
    // name since it was chosen): the caller puts the built-in sound in its
    // place.
    virtual bool play() = 0;

    // Ready until a play failed (the player gave up on the file, or the
    // application is ending); Playing while a play of it sounds.
    enum class Status { Ready, Playing, Failed };
    virtual Status status() const { return Status::Ready; }

  private:
    QString path_;
};

using SoundRef = std::shared_ptr<Sound>;

// How a sound is played: the short built-in alert through the low-latency
// effect player, a director's own files (MP3, OGG, FLAC, WAV) through the
// media player, which decodes them all.
enum class SoundKind { Effect, Media };

// The most of a file's start that the decision below reads: room for the
// tags and cover pictures that come before the first audio of an MP3.
inline constexpr qint64 kSoundProbeBytes = 16 * 1024 * 1024;

// What a play of a file plays and what the decision below decodes: the
// file's first kSoundProbeBytes, read through the non-blocking opener.
// Empty when the path names no ordinary file that can be read, or an empty
// one. Resource paths (":/...") work too.
QByteArray soundBytes(const QString& path);

// Whether a file holds a sound: its start, read through the non-blocking
// opener (only regular files: a FIFO, a device or a folder is not a sound),
// decodes to at least one sample of audio. A header with nothing playable
// behind it is not a sound. Waits a few seconds at most, in a local event
// loop. Resource paths (":/...") work too.
bool decodesToSound(const QString& path);

// A quick look at the first bytes only (RIFF/WAVE, MP3 with an ID3 tag or a
// bare MPEG audio frame, Ogg, FLAC): what the test platform goes by, so that
// tests which only record what plays need no decoder.
bool looksLikeSound(const QString& path);

// A director's own sound file, for every place that loads one: the audio
// window's choice and the reload of a stored path. Nothing when the file is
// not a sound.
SoundRef loadCustomSound(const QString& path);

// Plays a director's sound; when its file can no longer be read, the sound
// that standIn gives (the built-in alert) plays instead. Nothing plays when
// no sound is loaded.
void playOr(const SoundRef& sound, const std::function<SoundRef()>& standIn);

} // namespace platform
