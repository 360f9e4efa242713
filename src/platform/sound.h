#pragma once
#include <QString>
#include <memory>

namespace platform {

// A playable sound. Loading goes through the platform layer so that tests can
// record what would have been played instead of needing an audio device.
class Sound {
  public:
    explicit Sound(QString path) : path_(std::move(path)) {}
    virtual ~Sound() = default;
    const QString& path() const { return path_; }
    virtual void play() = 0;

  private:
    QString path_;
};

using SoundRef = std::shared_ptr<Sound>;

// True when the file can be opened and carries a RIFF/WAVE header: the only
// kind of sound the player can decode. Works for resource paths too.
bool looksLikeSound(const QString& path);

} // namespace platform
