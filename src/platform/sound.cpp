#include "platform/sound.h"
#include "platform/platform.h"
#include "platform/safefile.h"
#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <utility>

namespace platform {

namespace {

// The first bytes of a regular file, or nothing: a FIFO would otherwise
// hold the program until a writer comes, and a device or a folder holds no
// sound anyway.
QByteArray head(const QString& path, qint64 size) {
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

} // namespace

QByteArray soundBytes(const QString& path) {
    // A longer file gives its start: no alert runs anywhere near that long.
    return head(path, kSoundProbeBytes);
}

namespace {

QAudioFormat playFormat() {
    QAudioFormat f;
    f.setSampleRate(kSampleRate);
    f.setChannelCount(kSampleChannels);
    f.setSampleFormat(QAudioFormat::Int16);
    return f;
}

constexpr qint64 kBytesPerSecond = qint64(kSampleRate) * kSampleChannels * kSampleBytes;
constexpr qint64 kMostSampleBytes = kMostSoundSeconds * kBytesPerSecond;

qint64 bytesForMs(qint64 ms) {
    const qint64 frame = qint64(kSampleChannels) * kSampleBytes;
    return ms * kBytesPerSecond / 1000 / frame * frame;
}

qint64 msForBytes(qint64 bytes) {
    return bytes * 1000 / kBytesPerSecond;
}

// What a sound and its plays share. Decoding fills the samples; plays asked
// for meanwhile wait in `waiting` and start once decoding has ended.
struct SoundState {
    QByteArray samples;
    QPointer<QAudioDecoder> decoder;
    bool decoding = true;
    int waiting = 0;
    QList<QPointer<QAudioSink>> plays;
};

// How long the sound server is given to answer the closing of the outputs
// that still sounded when the program ends.
constexpr unsigned long kServerSettleMs = 200;

// Every Qt object that decodes or plays lives under one owner that goes
// before the application does: at aboutToQuit, or at the latest with the
// application's children. Sounds themselves are held by the settings and by
// the built-in cache, which outlive the application; they hold no Qt object.
class SoundOwner : public QObject {
  public:
    using QObject::QObject;
    ~SoundOwner() override {
        // A decoder still running is stopped before it goes, so none of its
        // threads hands a buffer to an object being destroyed.
        for (QAudioDecoder* d : findChildren<QAudioDecoder*>(Qt::FindDirectChildrenOnly))
            d->stop();
        bool sounding = false;
        for (QAudioSink* s : findChildren<QAudioSink*>(Qt::FindDirectChildrenOnly)) {
            sounding = sounding || s->state() != QAudio::StoppedState;
            s->stop(); // see startPlay: never deleted unstopped
        }
        // Qt 6.4 lets go of its sound-server connection at exit without
        // holding the connection's lock, and crashes when the server's
        // answers to the outputs just closed come in at that moment: they
        // are given the time to arrive first.
        if (sounding) QThread::msleep(kServerSettleMs);
    }
};

QPointer<QObject>& ownerSlot() {
    static QPointer<QObject> owner;
    return owner;
}

QObject* soundOwner() {
    QPointer<QObject>& owner = ownerSlot();
    if (!owner) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app || app->closingDown()) return nullptr;
        owner = new SoundOwner(app);
        QObject::connect(app, &QCoreApplication::aboutToQuit, app,
                         [] { delete ownerSlot().data(); });
    }
    return owner;
}

// The samples of a play followed by silence (kTailMs). The output hands
// everything over before the server has played it; the silence makes sure
// the sound's own end is heard before the play is let go.
class PaddedSamples : public QIODevice {
  public:
    PaddedSamples(QByteArray samples, qint64 padding, QObject* parent)
        : QIODevice(parent), samples_(std::move(samples)), padding_(padding) {}
    qint64 size() const override { return samples_.size() + padding_; }

  protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 at = pos();
        const qint64 n = std::clamp<qint64>(size() - at, 0, maxSize);
        const qint64 fromSamples = std::clamp<qint64>(samples_.size() - at, 0, n);
        if (fromSamples > 0) std::memcpy(data, samples_.constData() + at, size_t(fromSamples));
        std::memset(data + fromSamples, 0, size_t(n - fromSamples));
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QByteArray samples_;
    qint64 padding_;
};

// How much the output keeps ahead of the server: a main thread held up for
// less than this (a busy machine) never lets the sound run dry.
constexpr qint64 kAheadMs = 1000;
// The silence after each sound. After running dry, the server waits for as
// much as the output keeps ahead before it plays on; the silence makes sure
// that much always comes, so the end of the sound is never left waiting.
constexpr qint64 kTailMs = kAheadMs;
// The wait, after the output has handed over its last byte and the server
// has had the time to play what it holds, before the play is let go.
constexpr qint64 kDrainSlackMs = 500;
// A play that never reports its end (an output stuck in a server that went
// away) is let go this long after it should have ended.
constexpr qint64 kBackstopSlackMs = 10 * 1000;
// Plays alive at once: a director pressing "Test" again and again makes the
// oldest one make way.
constexpr qsizetype kMostPlaysAtOnce = 8;

void startPlay(SoundState& st) {
    QObject* owner = soundOwner();
    if (!owner || st.samples.isEmpty()) return;
    st.plays.removeAll(nullptr);
    while (st.plays.size() >= kMostPlaysAtOnce)
        st.plays.takeFirst()->stop();

    // No sound server, no output: nothing to play to.
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) return;
    auto* sink = new QAudioSink(output, playFormat(), owner);
    sink->setBufferSize(int(bytesForMs(kAheadMs)));
    auto* source = new PaddedSamples(st.samples, bytesForMs(kTailMs), sink);
    // Unbuffered: readData's pos() is then where the output has read to.
    source->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // An output is stopped before it is deleted: Qt 6.4's deletes an output
    // still playing on its own event queue, where a request it left for more
    // samples then asks a closed stream and aborts the program. Stopping drops
    // what the server has not played yet: the play ends only once all it
    // handed over has had time to sound.
    auto draining = std::make_shared<bool>(false);
    QObject::connect(sink, &QAudioSink::stateChanged, sink,
                     [sink, source, draining](QAudio::State state) {
                         if (state == QAudio::StoppedState) {
                             sink->deleteLater();
                         } else if (state == QAudio::IdleState && source->atEnd() && !*draining) {
                             *draining = true;
                             const qint64 queued = std::max<qint64>(sink->bufferSize(), 0);
                             QTimer::singleShot(int(msForBytes(queued) + kDrainSlackMs), sink,
                                                [sink] { sink->stop(); });
                         }
                     });
    const qint64 lengthMs = msForBytes(source->size()) + kAheadMs;
    QTimer::singleShot(int(lengthMs + kBackstopSlackMs), sink, [sink] { sink->stop(); });
    st.plays << QPointer<QAudioSink>(sink);
    sink->start(source);
}

// Ends decoding, however far it has come: the decoder stops and goes, and
// the plays asked for meanwhile start.
void endDecoding(SoundState& st) {
    if (!st.decoding) return;
    st.decoding = false;
    if (QAudioDecoder* decoder = st.decoder) {
        decoder->stop();
        // The decoder asks for the file's bytes through the event loop: a
        // request made before the stop still comes, and would push the next
        // bytes into the stopped pipeline (Qt then warns "push buffer wrong
        // state"). A closed device is at its end, so that request gives
        // nothing.
        if (QIODevice* source = decoder->sourceDevice()) source->close();
        decoder->deleteLater();
    }
    const int waiting = std::exchange(st.waiting, 0);
    for (int i = 0; i < waiting; ++i)
        startPlay(st);
}

// Decodes a file's bytes into st.samples (playFormat, the first minute at
// most) without waiting: the decoder's buffers arrive through the event
// loop. The decoder reads the bytes already in memory: a path is never
// handed to it, so nothing that could block (a FIFO swapped in meanwhile)
// is ever opened by it.
void startDecoding(QByteArray bytes, const std::shared_ptr<SoundState>& st, QObject* owner) {
    auto* decoder = new QAudioDecoder(owner);
    st->decoder = decoder;
    auto* buffer = new QBuffer(decoder);
    buffer->setData(std::move(bytes));
    buffer->open(QIODevice::ReadOnly);
    decoder->setAudioFormat(playFormat());

    auto finish = [st] { endDecoding(*st); };
    QObject::connect(decoder, &QAudioDecoder::bufferReady, decoder, [decoder, st, finish] {
        // Buffers announced before decoding ended still arrive, queued from
        // the decoder's thread, after the stop has let go of them. Reading
        // one then takes Qt 6.4's count of waiting buffers below zero, and
        // every read after that pulls from a sink that is gone: six
        // GStreamer CRITICAL lines each.
        if (!st->decoding) return;
        const QAudioBuffer b = decoder->read();
        if (!b.isValid()) return;
        if (b.format() != playFormat()) {
            finish(); // a decoder that ignores the format asked for gives nothing usable
            return;
        }
        const qint64 room = kMostSampleBytes - st->samples.size();
        st->samples.append(b.constData<char>(), qsizetype(std::min<qint64>(room, b.byteCount())));
        if (st->samples.size() >= kMostSampleBytes) finish();
    });
    QObject::connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), decoder,
                     finish);
    QObject::connect(decoder, &QAudioDecoder::finished, decoder, finish);
    decoder->setSourceDevice(buffer);
    decoder->start();
}

bool decoderAvailable() {
    return QAudioDecoder().isSupported();
}

// Longest wait for the decoder's first samples. A small file decodes in a
// few milliseconds once the decoder is up; the first use of the decoder in a
// run takes longer.
constexpr int kDecodeWaitMs = 5000;

// Waits in a local event loop until the first samples have come or
// decoding has ended; true when there are samples.
bool waitForFirstSamples(const SoundState& st) {
    QElapsedTimer waited;
    waited.start();
    auto waiting = [&] {
        return st.samples.isEmpty() && st.decoding && waited.elapsed() < kDecodeWaitMs;
    };
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!waiting()) loop.quit();
    });
    poll.start(10);
    while (waiting())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return !st.samples.isEmpty();
}

// Starts decoding a file and waits for its first samples, which tell
// whether it holds a sound at all. Nothing when it does not (decoding has
// then ended) or when there is no application object.
std::shared_ptr<SoundState> startWithFirstSamples(const QString& path) {
    QObject* owner = soundOwner();
    QByteArray bytes = soundBytes(path);
    if (bytes.isEmpty() || !owner) return nullptr;
    auto st = std::make_shared<SoundState>();
    startDecoding(std::move(bytes), st, owner);
    if (waitForFirstSamples(*st)) return st;
    endDecoding(*st);
    return nullptr;
}

class DecodedSound : public Sound {
  public:
    DecodedSound(const QString& path, std::shared_ptr<SoundState> st)
        : Sound(path), st_(std::move(st)) {}

    bool play() override {
        if (!st_->decoding && st_->samples.isEmpty()) return false;
        if (!soundOwner()) return true; // the application is ending: nothing plays any more
        if (st_->decoding)
            ++st_->waiting;
        else
            startPlay(*st_);
        return true;
    }

    Status status() const override {
        if (!ownerSlot() || (!st_->decoding && st_->samples.isEmpty())) return Status::Failed;
        if (st_->waiting > 0) return Status::Playing;
        for (const QPointer<QAudioSink>& p : st_->plays)
            if (p) return Status::Playing;
        return Status::Ready;
    }

    QByteArray samples() const override { return st_->samples; }
    bool decoded() const override { return !st_->decoding; }

  private:
    std::shared_ptr<SoundState> st_;
};

} // namespace

bool decodesToSound(const QString& path) {
    if (!decoderAvailable()) return soundOwner() && looksLikeSound(path);
    const std::shared_ptr<SoundState> st = startWithFirstSamples(path);
    if (!st) return false;
    endDecoding(*st); // the first samples were all it asked for
    return true;
}

SoundRef loadDecodedSound(const QString& path) {
    if (!decoderAvailable()) return nullptr;
    std::shared_ptr<SoundState> st = startWithFirstSamples(path);
    if (!st) return nullptr;
    // The rest of the file decodes while the program goes on.
    return std::make_shared<DecodedSound>(path, std::move(st));
}

bool looksLikeSound(const QString& path) {
    const QByteArray h = head(path, 12);
    if (h.size() >= 12 && h.startsWith("RIFF") && h.mid(8, 4) == "WAVE") return true;
    if (h.startsWith("ID3") || h.startsWith("OggS") || h.startsWith("fLaC")) return true;
    return mpegFrame(h);
}

SoundRef loadCustomSound(const QString& path) {
    if (path.isEmpty()) return nullptr;
    return current().loadSound(QFileInfo(path).absoluteFilePath());
}

void playOr(const SoundRef& sound, const std::function<SoundRef()>& standIn) {
    if (!sound || sound->play()) return;
    if (const SoundRef other = standIn ? standIn() : nullptr) other->play();
}

} // namespace platform
