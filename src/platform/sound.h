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
    // Starts a play without waiting: one asked for while the sound is still
    // being decoded starts once its samples are ready. What the file has
    // become since it was loaded changes nothing: the samples are held in
    // memory. False only when there is nothing to play (decoding gave no
    // sound, or the application is ending): the caller puts the built-in
    // sound in its place.
    virtual bool play() = 0;

    // Ready until decoding gave no sound or the application is ending
    // (Failed); Playing while a play of it is waiting for its samples or
    // sounds.
    enum class Status { Ready, Playing, Failed };
    virtual Status status() const { return Status::Ready; }

    // The samples each play plays (16-bit, kSampleRate, kSampleChannels),
    // as far as decoding has come; complete once decoded() is true.
    virtual QByteArray samples() const { return {}; }
    virtual bool decoded() const { return true; }

  private:
    QString path_;
};

using SoundRef = std::shared_ptr<Sound>;

// The most of a file's start that is read and decoded: room for the tags and
// cover pictures that come before the first audio of an MP3.
inline constexpr qint64 kSoundProbeBytes = 16 * 1024 * 1024;

// Every sound, whatever its file holds (8 to 32 bits, mono or more, any
// rate), is decoded to this one format, which every sound server takes.
inline constexpr int kSampleRate = 44100;
inline constexpr int kSampleChannels = 2;
inline constexpr int kSampleBytes = 2; // 16-bit
// The most of a sound that is kept: its first minute. No alert runs anywhere
// near that long, and the samples stay in memory for the whole run.
inline constexpr qint64 kMostSoundSeconds = 60;

// The first kSoundProbeBytes of a file, read through the non-blocking opener.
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

// The program's own sound for a file: decoding starts at once and goes on
// after the call returns; the call waits (in a local event loop, a few
// seconds at most) only for the first samples, which tell whether the file
// holds a sound at all. Nothing when it does not, or when there is no
// application object. Plays go to the default audio output, one fresh output
// stream each, drained to its last sample.
SoundRef loadDecodedSound(const QString& path);

// A director's own sound file, for every place that loads one: the audio
// window's choice and the reload of a stored path. Nothing when the file is
// not a sound.
SoundRef loadCustomSound(const QString& path);

// Plays a director's sound; when it has nothing to play, the sound that
// standIn gives (the built-in alert) plays instead. Nothing plays when no
// sound is loaded.
void playOr(const SoundRef& sound, const std::function<SoundRef()>& standIn);

} // namespace platform
