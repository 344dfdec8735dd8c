#pragma once

#include "engine/Behaviour.h"
#include "engine/widgets/Displays.h"
#include "protocol/TableEnums.h"

// The label of a row, in the colours of its hand class.
class OFCScore final : public Behaviour {
public:
    // An empty text hides it.
    void SetScore(const QString& text, _e_pkhand hand) const;

private:
    UI_FIELD(Label, _textScore);
};
