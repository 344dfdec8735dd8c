#pragma once

#include "engine/widgets/Recycler.h"

#include <optional>

// Rows of any size. Only the rows in view have a known place; the two ends of the list are estimated from there and
// become exact as they come into view, so no work depends on the count and the rows in view never jump.
class ListRecycler final : public Recycler {
public:
    explicit ListRecycler(QQuickItem& view);

    void ScrollToRow(int index);
    int FirstShownIndex() const;

private:
    // A row and where it starts.
    struct Anchor {
        int index = 0;
        double start = 0;
    };
    struct Axis {
        const char* offset;
        const char* length;
        const char* contentLength;
        const char* startMargin;
    };

    void Arrange() override;
    void Fit(QQuickItem& row) override;
    Anchor FindAnchor(double viewStart, double viewEnd, int count) const;
    double SizeOf(const Row& row) const;
    double Stride() const;

    const Axis _axis;
    std::optional<int> _wantedFirst;
};

// Items of one size, each at a place that follows from its index.
class SnapRecycler final : public Recycler {
public:
    explicit SnapRecycler(QQuickItem& view);

private:
    void Arrange() override;
    void Fit(QQuickItem& row) override;
};
