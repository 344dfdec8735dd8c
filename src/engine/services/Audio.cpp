#include "engine/services/Audio.h"

#include "engine/Clock.h"
#include "engine/services/Desktop.h"
#include "engine/services/Paths.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QtEndian>
#include <limits>

namespace {

// A WAV file is a 12-byte header and then chunks: a four-letter name, a 32-bit size, and content padded to even length.
double WavSeconds(const QByteArray& wav) {
    if (!wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return 0;
    const auto wordAt = [&](qint64 at) -> qint64 {
        return at + 4 <= wav.size() ? qFromLittleEndian<quint32>(wav.constData() + at) : 0;
    };
    qint64 bytesPerSecond = 0;
    for (qint64 at = 12; at + 8 <= wav.size();) {
        const qint64 size = std::min(wordAt(at + 4), wav.size() - at - 8);
        if (wav.mid(at, 4) == "fmt ")
            bytesPerSecond = wordAt(at + 16);
        else if (wav.mid(at, 4) == "data" && bytesPerSecond > 0)
            return static_cast<double>(size) / bytesPerSecond;
        at += 8 + size + size % 2;
    }
    return 0;
}

bool CanBeHeard() {
    return Desktop::IsPresent() && !QMediaDevices::defaultAudioOutput().isNull();
}

QSoundEffect* Effect(QObject* output) {
    return static_cast<QSoundEffect*>(output);
}

} // namespace

AudioClip AudioClip::Load(const QString& resourcePath) {
    const QString path = Paths::Share("data/" + resourcePath + ".wav");
    return {path, WavSeconds(Paths::ReadFile(path).value_or(QByteArray()))};
}

AudioSource::~AudioSource() {
    delete _output;
}

void AudioSource::Play(const AudioClip& clip, bool loop) {
    Stop();
    if (!clip)
        return;
    _playsUntil = loop ? std::numeric_limits<double>::infinity() : Clock::RealSeconds() + clip.seconds;

    if (!_output && CanBeHeard())
        _output = new QSoundEffect(QCoreApplication::instance());
    if (QSoundEffect* effect = Effect(_output)) {
        effect->setSource(QUrl::fromLocalFile(clip.path));
        effect->setLoopCount(loop ? QSoundEffect::Infinite : 1);
        effect->setVolume(_volume);
        effect->play();
    }
}

void AudioSource::Stop() {
    _playsUntil = 0;
    if (_output)
        Effect(_output)->stop();
}

bool AudioSource::IsPlaying() const {
    return Clock::RealSeconds() < _playsUntil;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_output)
        Effect(_output)->setVolume(_volume);
}
