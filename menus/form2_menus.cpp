#include "common/pickory.h"
#include "menus/form2.h"

namespace pickory {

void Form2::wireMenus() {}

}  // namespace pickory
