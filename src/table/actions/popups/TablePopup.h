#pragma once

#include "framework/popups/BasePopupBehaviour.h"

class TablePopupController;

// A popup that lies over one table. Its host makes it, gives it its kind and calls ShowPopup once: unlike an app-wide
// popup it is never refreshed. It closes at once, without an animation, and its kind can then be opened again.
class TablePopup : public BasePopupBehaviour {
public:
    // Does nothing the second time. An override that reports the close tests IsClose first.
    void ClosePopup() override;

    void SetTablePopupController(TablePopupController* host);

protected:
    using BasePopupBehaviour::BasePopupBehaviour;

    // Null until the popup is registered, which is before ShowPopup.
    TablePopupController* GetTablePopupController() const { return _tablePopupController; }

private:
    void OnCloseFinished() final;

    Weak<TablePopupController> _tablePopupController;
};
