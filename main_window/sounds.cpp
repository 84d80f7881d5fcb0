#include "common/pickory.h"
#include "main_window/form1.h"

namespace pickory {

void Form1::wireSounds() {}
void Form1::Command3_Click() {}
void Form1::sndPlaySound(const std::string&) {}

}  // namespace pickory
