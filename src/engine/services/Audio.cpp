/*
 * Loads WAV clips and mixes the playing voices into one output stream. Play registers a voice with
 * the Mixer, which is created on demand; its feed timer then asks each registered voice, through
 * MixInto, for as many samples as the device has room for. A voice leaves the set when its samples
 * run out or when Stop removes it, which its destructor also does, so the Mixer's plain pointers
 * stay valid. IsPlaying reads only the clock and the loop flag, and therefore works without a
 * Mixer.
 */
#include "engine/services/Audio.h"

#include "engine/Clock.h"
#include "engine/services/Desktop.h"
#include "engine/services/Paths.h"

#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <set>

using namespace std::chrono_literals;

namespace {

// A WAV file is a 12-byte header and then chunks: a four-letter name, a 32-bit size, and content padded to even length.
QByteArray WavChunk(const QByteArray& wav, const char* name) {
    // The 64-bit position cannot overflow on a 32-bit size. After a 16-byte chunk at 12 the next
    // is sought at 12 + 8 + 16 = 36; a size of 5 advances by 14, padding included.
    for (qint64 at = 12; at + 8 <= wav.size();) {
        const qint64 size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        if (wav.mid(at, 4) == name)
            return wav.mid(at + 8, size);
        at += 8 + size + size % 2;
    }
    return {};
}

bool IsPlayableFormat(const QByteArray& format) {
    const auto half = [&](int at) { return qFromLittleEndian<quint16>(format.constData() + at); };
    constexpr int pcm = 1;
    // The length test comes first because the reads after it go up to byte 15. A missing chunk
    // arrives here empty and is refused.
    return format.size() >= 16 && half(0) == pcm && half(2) == 1 && half(14) == 16 &&
           qFromLittleEndian<quint32>(format.constData() + 4) == AudioClip::SampleRate;
}

// Feeds every voice to the device through one stream. Not a QSoundEffect for each: Qt 6.4 closes its stream without
// draining it, which swallows a clip as short as a click or a dealt card.
class Mixer final : public QObject {
public:
    static void Add(AudioSource* voice) {
        if (!_current) {
            if (!Desktop::IsPresent() || QMediaDevices::defaultAudioOutput().isNull())
                return;
            _current = new Mixer;
        }
        _current->_voices.insert(voice);
        // Restarts the ten seconds with each new sound. If a voice is still playing when they are
        // over, the timer simply runs another round.
        _current->_idle.start();
    }

    static void Remove(AudioSource* voice) {
        if (_current)
            _current->_voices.erase(voice);
    }

private:
    static constexpr std::chrono::microseconds buffered = 80ms;

    static QAudioFormat StreamFormat() {
        QAudioFormat format;
        format.setSampleRate(AudioClip::SampleRate);
        format.setChannelConfig(QAudioFormat::ChannelConfigMono);
        format.setSampleFormat(QAudioFormat::Int16);
        return format;
    }

    Mixer() : QObject(QCoreApplication::instance()), _sink(StreamFormat()) {
        // 80 ms at 22050 samples of two bytes is 3528 bytes, several times what the 10 ms feed has
        // to supply, so a late tick leaves no gap.
        _sink.setBufferSize(StreamFormat().bytesForDuration(buffered.count()));
        _stream = _sink.start();
        _feed.callOnTimeout(this, &Mixer::Feed);
        _feed.start(10ms);
        _idle.callOnTimeout(this, &Mixer::CloseIfSilent);
        _idle.setInterval(10s);
    }

    ~Mixer() override {
        // After Close a newer mixer may already be current by the time this one is deleted, and
        // that one must stay.
        if (_current == this)
            _current = nullptr;
    }

    void Feed() {
        if (!_stream || _sink.state() == QAudio::StoppedState)
            return Close(); // the device has gone; the next sound looks for another
        // The samples start at zero, so silence is written where no voice adds anything.
        std::vector<int16_t> mix(std::max<qsizetype>(_sink.bytesFree(), 0) / sizeof(int16_t));
        if (mix.empty())
            return;
        // The predicate also does the mixing: each voice adds its samples once per pass and is
        // dropped when it reports its end.
        std::erase_if(_voices, [&](AudioSource* voice) { return !voice->MixInto(mix); });
        _stream->write(reinterpret_cast<const char*>(mix.data()), std::span(mix).size_bytes());
    }

    void CloseIfSilent() {
        if (_voices.empty())
            Close();
    }

    void Close() {
        // Once `_current` is cleared, voices can no longer remove themselves from this set, so
        // Feed must not run again. Deletion is deferred because the caller may be one of this
        // object's own timers.
        _feed.stop();
        _idle.stop();
        _current = nullptr;
        deleteLater();
    }

    // A plain pointer, which voices can still read while the program's statics are destroyed.
    static inline Mixer* _current = nullptr;
    QAudioSink _sink;
    QPointer<QIODevice> _stream;
    QTimer _feed;
    QTimer _idle;
    std::set<AudioSource*> _voices;
};

} // namespace

AudioClip AudioClip::Load(const QString& resourcePath) {
    const QByteArray wav = Paths::ReadFile(Paths::Share("data/" + resourcePath + ".wav")).value_or(QByteArray());
    if (!wav.startsWith("RIFF") || !IsPlayableFormat(WavChunk(wav, "fmt ")))
        return {};
    const QByteArray data = WavChunk(wav, "data");
    AudioClip clip;
    clip.samples.resize(data.size() / sizeof(int16_t));
    qFromLittleEndian<int16_t>(data.constData(), clip.samples.size(), clip.samples.data());
    return clip;
}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Play(const AudioClip& clip, bool loop) {
    Stop();
    // An empty clip still silences the voice. It must not reach MixInto, where looping over no
    // samples would read past the end.
    if (clip.samples.isEmpty())
        return;
    _clip = clip;
    _position = 0;
    _loop = loop;
    _endTime = Clock::RealSeconds() + clip.Seconds();
    Mixer::Add(this);
}

void AudioSource::Stop() {
    _loop = false;
    _endTime = 0;
    Mixer::Remove(this);
}

bool AudioSource::IsPlaying() const {
    return _loop || Clock::RealSeconds() < _endTime;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioSource::MixInto(std::span<int16_t> mix) {
    for (int16_t& sum : mix) {
        // Checked before each sample, so a clip that ends exactly with the buffer returns true now
        // and false on the next pass, having added nothing.
        if (_position == _clip.samples.size()) {
            if (!_loop)
                return false;
            _position = 0;
        }
        const int sample = static_cast<int>(_clip.samples.at(_position++) * _volume);
        // The sum is made as an int and then limited: 30000 + 10000 gives 32767 instead of
        // wrapping to a negative sample.
        sum = static_cast<int16_t>(std::clamp(sum + sample, INT16_MIN, INT16_MAX));
    }
    return true;
}
