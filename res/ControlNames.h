#pragma once

#include "platform/gui/DialogTemplate.h"

// Gives each control with an id the name of its enumerator, as nameOf says it (a switch
// without default in each template, so that a new id must get its name).
template <typename Id>
zavrilon::DialogTemplate Named(zavrilon::DialogTemplate t, const char* (*nameOf)(Id)) {
    for (zavrilon::ControlTemplate& c : t.controls) {
        if (c.id != -1)
            c.name = nameOf(static_cast<Id>(c.id));
    }
    return t;
}
