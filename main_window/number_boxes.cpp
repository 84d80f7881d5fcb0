#include "common/pickory.h"
#include "main_window/form1.h"

namespace pickory {

void Form1::wireNumberBoxes() {}
void Form1::Timer5_Timer() {}

}  // namespace pickory
