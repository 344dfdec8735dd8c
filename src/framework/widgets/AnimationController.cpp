/*
 * Runs one clip at a time on the item. Begin replaces the running clip and records the new one;
 * forward play is left to the node, while reverse play is a tween that poses the clip from 1 down
 * to 0. Both finish in End, as does Stop.
 */
#include "framework/widgets/AnimationController.h"

#include "framework/JQDebug.h"

REGISTER_BEHAVIOUR(AnimationController);

void AnimationController::PlayForward(const QString& clipName, OnAnimationEnd onEnd) {
    if (Begin(clipName, std::move(onEnd), 1))
        Root().PlayClip(clipName, this, [this] { End(); });
}

void AnimationController::PlayReverse(const QString& clipName, OnAnimationEnd onEnd) {
    if (!Begin(clipName, std::move(onEnd), 0))
        return;
    // Shows the last pose before the tween's first step; the value returned is the tween's
    // duration.
    const double seconds = Root().PoseClip(clipName, 1);
    _rewind = Animate(Root())
                  .Value(1, 0, seconds, Ease::Linear, [this](double at) { Root().PoseClip(_clipName, at); })
                  .OnComplete([this] { End(); });
}

void AnimationController::Stop() {
    _rewind.Stop();
    if (_isPlay)
        Root().PoseClip(_clipName, _lastPose);
    End();
}

void AnimationController::Reset() {
    Stop();
    // The end callback may have started the next clip.
    if (!_isPlay && !_clipName.isEmpty())
        SampleStartTime(_clipName);
}

bool AnimationController::Begin(const QString& clipName, OnAnimationEnd onEnd, double lastPose) {
    _rewind.Stop();
    if (_isPlay)
        Root().StopClip(_clipName);
    _onAnimationEnd = std::move(onEnd);
    if (!Root().HasClip(clipName)) {
        JQDebug::LogErr("AnimationController", "Play - no such clip / clipName : {0} / object : {1} in {2}", clipName,
                        Root().Name(), Root().Parent().Name());
        End();
        return false;
    }
    _clipName = clipName;
    // The pose Stop jumps to: 1 for forward, 0 for reverse.
    _lastPose = lastPose;
    _isPlay = true;
    return true;
}

void AnimationController::End() {
    _isPlay = false;
    // Emptied before the call, so a callback that starts another play keeps the new one's
    // callback.
    if (const OnAnimationEnd onEnd = std::exchange(_onAnimationEnd, nullptr))
        onEnd();
}
