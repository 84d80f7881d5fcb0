// The forms run time, toolkit-free.
//
// How it is put together: a Program owns the platform seam and the program folder; each window is
// a Form with controls declared as members, each with its design values beside it and its events
// assigned once to the handlers that bear the design's names. Every use of a window or one of its
// controls loads the window first. User input and timer ticks come in through the user*() calls,
// which run one event each through Program::dispatch; a value set from code raises the control's
// own click or change directly, inside the handler that set it.
#pragma once

#include "common/forms/control.h"
#include "common/forms/controls.h"
#include "common/forms/files.h"
#include "common/forms/form.h"
#include "common/forms/platform.h"
#include "common/forms/program.h"
#include "common/forms/random.h"
#include "common/forms/sound.h"
#include "common/forms/types.h"
