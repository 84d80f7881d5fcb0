#include "common/pickory.h"
#include "main_window/form1.h"

namespace pickory {

void Form1::wireKeeping() {}
void Form1::Command12_Click() {}
void Form1::Command13_Click() {}
void Form1::Command2_Click() {}

}  // namespace pickory
