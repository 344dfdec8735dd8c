// Whether a tour would show: only to a player who registered in this run, each page once, and a page seen before ends
// every tour of the run. The opener asks first, so that a tour that stays shut builds no template.
#pragma once

#include "framework/popups/PopupArguments.h"

bool IsTourDue(TutorialType type, int page);
