#include "res/Templates.h"

const zavrilon::DialogTemplate& TableGeneratorTemplate() {
    static const zavrilon::DialogTemplate t{"", "MS Sans Serif", 8, 100, 100, 0, {}};
    return t;
}
