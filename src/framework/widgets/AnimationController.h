#pragma once

#include "engine/Behaviour.h"
#include "engine/Tween.h"

// Plays one of the clips (named QML animations) that its item declares, and reports the end once for each play.
class AnimationController : public Behaviour {
public:
    using OnAnimationEnd = std::function<void()>;

    // A clip that does not exist is logged and ends at once. A new play drops the callback of the one before.
    void PlayForward(const QString& clipName, OnAnimationEnd onEnd = {});
    void PlayReverse(const QString& clipName, OnAnimationEnd onEnd = {});
    // Jumps to the end of what is playing, and reports it.
    void Stop();
    // Stops, and goes back to the clip's first pose.
    void Reset();
    void SampleStartTime(const QString& clipName) const { Root().PoseClip(clipName, 0); }
    void SampleEndTime(const QString& clipName) const { Root().PoseClip(clipName, 1); }
    bool IsPlaying() const { return _isPlay; }

private:
    bool Begin(const QString& clipName, OnAnimationEnd onEnd, double lastPose);
    void End();

    QString _clipName;
    OnAnimationEnd _onAnimationEnd;
    Tween _rewind;
    double _lastPose = 1;
    bool _isPlay = false;
};
