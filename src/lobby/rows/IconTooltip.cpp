#include "lobby/rows/IconTooltip.h"

#include "engine/Stage.h"
#include "framework/UIUtil.h"

REGISTER_BEHAVIOUR(IconTooltip);

namespace {

Node NearestTooltip(const Node& icon) {
    for (Node parent = icon.Parent(); parent; parent = parent.Parent()) {
        for (const Node& child : parent.Children()) {
            if (child.GetBehaviour<IconTooltip>())
                return child;
        }
    }
    return {};
}

} // namespace

void IconTooltip::ShowAbove(const Node& icon) {
    UIUtil::PlayClick();
    const Node tooltip = NearestTooltip(icon);
    // A host may set how far above the icon's centre its tooltip's centre goes, as a share of the screen's height;
    // by default the tooltip sits just above the icon.
    const double share = tooltip.Get("screenShare").toDouble();
    const double above = share > 0 ? share * Stage::Height : (icon.Size().height() + tooltip.Size().height()) / 2;
    tooltip.SetPosition({tooltip.Position().x(), icon.Position().y() - above});
    tooltip.SetActive(true);
}

void IconTooltip::HideFor(const Node& icon) {
    NearestTooltip(icon).SetActive(false);
}
