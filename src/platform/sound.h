#pragma once
#include <QString>
#include <memory>

namespace platform {

// A playable sound. Loading goes through the platform layer so that tests can
// record what would have been played instead of needing an audio device.
// Playing a sound that still plays starts it again from the beginning, so
// two alerts never pile up.
class Sound {
  public:
    explicit Sound(QString path) : path_(std::move(path)) {}
    virtual ~Sound() = default;
    const QString& path() const { return path_; }
    virtual void play() = 0;

    // Where the player stands with the file. Decoding happens after loading,
    // so a file that passed the content check may still end up Failed: it
    // then plays nothing.
    enum class Status { Loading, Ready, Playing, Failed };
    virtual Status status() const { return Status::Ready; }

  private:
    QString path_;
};

using SoundRef = std::shared_ptr<Sound>;

// How a sound is played: the short built-in alert through the low-latency
// effect player, a director's own files (MP3, OGG, FLAC, WAV) through the
// media player, which decodes them all.
enum class SoundKind { Effect, Media };

// Whether a file holds a sound, judged at once from the first bytes of its
// content (RIFF/WAVE, MP3 with an ID3 tag or a bare MPEG audio frame, Ogg,
// FLAC), never from its name. Only regular files are opened, without
// blocking: a FIFO, a device or a folder is not a sound. Resource paths
// (":/...") work too.
bool looksLikeSound(const QString& path);

// A director's own sound file, for every place that loads one: the audio
// window's choice and the reload of a stored path. Nothing when the file is
// not a sound.
SoundRef loadCustomSound(const QString& path);

} // namespace platform
