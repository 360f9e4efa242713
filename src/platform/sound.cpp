#include "platform/sound.h"
#include "platform/platform.h"
#include "platform/safefile.h"
#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace platform {

namespace {

// The first bytes of a regular file, or nothing: a FIFO would otherwise
// hold the program until a writer comes, and a device or a folder holds no
// sound anyway.
QByteArray head(const QString& path, int size) {
    QFile f(path);
    if (openRegularFile(f) != Opened::Yes) return {};
    return f.read(size);
}

// A bare MPEG audio frame header: the 11-bit sync, then a version, layer,
// bitrate and sample rate that are not the reserved values.
bool mpegFrame(const QByteArray& h) {
    if (h.size() < 4) return false;
    const auto b1 = quint8(h[1]), b2 = quint8(h[2]);
    if (quint8(h[0]) != 0xFF || (b1 & 0xE0) != 0xE0) return false;
    const int version = (b1 >> 3) & 3, layer = (b1 >> 1) & 3;
    const int bitrate = b2 >> 4, rate = (b2 >> 2) & 3;
    return version != 1 && layer != 0 && bitrate != 15 && rate != 3;
}

// Longest wait for the decoder's first samples. A small file decodes in a
// few milliseconds once the decoder is up; the first use of the decoder in a
// run takes longer.
constexpr int kDecodeWaitMs = 5000;

} // namespace

QByteArray soundBytes(const QString& path) {
    QFile file(path);
    if (openRegularFile(file) != Opened::Yes) return {};
    // A longer file gives its start: no alert runs anywhere near that long,
    // and the decision by decoding looked at no more either.
    QByteArray bytes = file.read(kSoundProbeBytes);
    return bytes;
}

bool decodesToSound(const QString& path) {
    QByteArray bytes = soundBytes(path);
    if (bytes.isEmpty() || !QCoreApplication::instance()) return false;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);

    // The decoder reads the bytes already in memory: a path is never handed
    // to it, so nothing that could block (a FIFO swapped in meanwhile) is
    // ever opened by it.
    QAudioDecoder decoder;
    if (!decoder.isSupported()) return looksLikeSound(path);
    QEventLoop loop;
    bool done = false, audio = false;
    auto finish = [&](bool found) {
        audio = audio || found;
        done = true;
        loop.quit();
    };
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &loop, [&] {
        const QAudioBuffer b = decoder.read();
        if (b.isValid() && b.frameCount() > 0) finish(true);
    });
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop,
                     [&] { finish(false); });
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, [&] { finish(false); });
    QTimer::singleShot(kDecodeWaitMs, &loop, [&] { finish(false); });
    decoder.setSourceDevice(&buffer);
    decoder.start();
    if (!done) loop.exec(QEventLoop::ExcludeUserInputEvents);
    decoder.stop();
    return audio;
}

bool looksLikeSound(const QString& path) {
    const QByteArray h = head(path, 12);
    if (h.size() >= 12 && h.startsWith("RIFF") && h.mid(8, 4) == "WAVE") return true;
    if (h.startsWith("ID3") || h.startsWith("OggS") || h.startsWith("fLaC")) return true;
    return mpegFrame(h);
}

SoundRef loadCustomSound(const QString& path) {
    if (path.isEmpty()) return nullptr;
    return current().loadSound(QFileInfo(path).absoluteFilePath(), SoundKind::Media);
}

void playOr(const SoundRef& sound, const std::function<SoundRef()>& standIn) {
    if (!sound || sound->play()) return;
    if (const SoundRef other = standIn ? standIn() : nullptr) other->play();
}

} // namespace platform
