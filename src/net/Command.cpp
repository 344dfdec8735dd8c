/*
 * Offers table-process messages to the desktop link first, and applies here whatever it does not
 * take.
 */
#include "net/Command.h"

#include "net/Channels.h"
#include "net/DesktopLink.h"

void Command::RunCommand() {
    if (DesktopLink* desktop = DesktopLink::Current()) {
        const Channel* channel = FindChannel(Info().header->high);
        if (channel && channel->forTableProcess && desktop->Forward(gcKey, Info()))
            return;
    }
    Apply();
}
