#include "common/pickory.h"
#include "main_window/form1.h"

namespace pickory {

void Form1::wireFloatingIntegers() {}

}  // namespace pickory
