#include "common/pickory.h"
#include "menus/form2.h"

namespace pickory {

void Form2::wireCommands() {}
void Form2::ShowMe_Click() {}

}  // namespace pickory
