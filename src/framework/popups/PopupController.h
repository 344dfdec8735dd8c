#pragma once

#include "engine/Behaviour.h"

// PopupManager's layer: the created popups, oldest lowest, and above them the loading overlay.
class PopupController final : public Behaviour {
public:
    const Node& PopupParent() const { return _goParent; }

    void ShowLoadingUI(bool spinner);
    void HideLoadingUI();
    bool IsShowLoadingUI() const;

private:
    UI_FIELD(Node, _goParent);
    UI_FIELD(Node, _loadingPopup);
    UI_FIELD(Node, _imageDimPanel);
};
