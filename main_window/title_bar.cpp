#include "common/pickory.h"
#include "main_window/form1.h"

namespace pickory {

void Form1::wireTitleBar() {}
void Form1::Command5_Click() {}

}  // namespace pickory
