/*
 * Shows a banner with an opening clip and takes it away with a closing clip, after which the popup
 * closes.
 */
#include "tournament/table/popups/TournamentHandForHandPopup.h"

#include "engine/Widgets.h"
#include "framework/JQDebug.h"

REGISTER_BEHAVIOUR(TournamentHandForHandPopup);

namespace {
constexpr const char* kOpenClip = "HandofHand";
constexpr const char* kCloseClip = "HandofHandEnd";
} // namespace

bool TournamentHandForHandPopup::ShowPopup() {
    if (GetParam().Count() == 0) {
        JQDebug::LogErr("TournamentHandForHandPopup", "ShowPopup - _vParam is null");
        return false;
    }
    if (!TablePopup::ShowPopup())
        return false;
    NoUseOnAosBack();
    Root().PlayClip(kOpenClip, this);
    return true;
}

void TournamentHandForHandPopup::HidePopup() {
    if (_isHiding || IsClose())
        return;
    // Not reset afterwards, so one popup object hides once; the close itself waits for the closing
    // clip to finish.
    _isHiding = true;
    Root().StopClip(kOpenClip);
    Root().PlayClip(kCloseClip, this, [this] { ClosePopup(); });
}
