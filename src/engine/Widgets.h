#pragma once

// Handles to the parts of ui/Kit; docs/kit.md says which goes with which. They are weak and cheap to copy, and a
// dead one does nothing.
#include "engine/widgets/Controls.h"
#include "engine/widgets/Displays.h"
#include "engine/widgets/Lists.h"
