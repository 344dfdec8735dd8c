#pragma once

#include "engine/Behaviour.h"

// ui/Table/seats/DealerButton.qml. Placing it shows it.
class DealerButton final : public Behaviour {
public:
    void Show(bool show) const { SetActive(show); }
    // The zero point, which is what the ring gives for a seat it lacks, changes nothing.
    void SetPosition(QPointF position) const;
    // An empty slot hides the button.
    void SetPosition(const Node& slot) const;
    void MoveTo(QPointF position);

private:
    void OnDisable() override { Root().StopTweens(); }
};
