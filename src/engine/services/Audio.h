#pragma once

#include <QPointer>
#include <QString>

struct AudioClip {
    // Finds data/<resourcePath>.wav (PCM). A missing or broken file gives an empty clip.
    static AudioClip Load(const QString& resourcePath);
    explicit operator bool() const { return seconds > 0; }

    QString path;
    double seconds = 0;
};

// One voice, playing one clip at a time. Whether it plays is settled by the Clock and the clip's length, so the game
// behaves the same with no audio device. The system's audio is first touched when a sound is to be heard.
class AudioSource {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    void Play(const AudioClip& clip, bool loop = false);
    void Stop();
    bool IsPlaying() const;

    // 0 to 1; it stays from one clip to the next.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

private:
    QPointer<QObject> _output;
    double _playsUntil = 0;
    float _volume = 1;
};
