#pragma once

#include "platform/gui/DialogTemplate.h"

// The program's dialog templates, by the ids the code knows them by.
const zavrilon::DialogTemplate& MainDialogTemplate();     // 102
const zavrilon::DialogTemplate& TableGeneratorTemplate(); // 131
const zavrilon::DialogTemplate& AboutDialogTemplate();    // 100
