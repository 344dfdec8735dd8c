#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <span>

struct AudioClip {
    static constexpr int SampleRate = 22050;

    // Reads data/<resourcePath>.wav, which must be 16-bit mono at SampleRate. Any other file gives an empty clip.
    static AudioClip Load(const QString& resourcePath);
    double Seconds() const { return static_cast<double>(samples.size()) / SampleRate; }

    QList<int16_t> samples;
};

// One voice, playing one clip at a time. Whether it plays is settled by the Clock and the clip's length, so the game
// behaves the same with no audio device. The system's audio is open only while there has lately been something to hear.
class AudioSource {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    void Play(const AudioClip& clip, bool loop = false);
    void Stop();
    bool IsPlaying() const;
    // The clip last given to Play, kept after it ends.
    const AudioClip& Clip() const { return _clip; }

    // 0 to 1; it stays from one clip to the next.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    // For the mixer: adds the voice's next samples to `mix`. False once it has no more.
    bool MixInto(std::span<int16_t> mix);

private:
    AudioClip _clip;
    qsizetype _position = 0;
    bool _loop = false;
    double _endTime = 0;
    float _volume = 1;
};
