// Form2's window design; the menus, their commands and the options dialog live in their own files.
#include "menus/form2.h"

#include "app/pickory.h"

namespace pickory {

using namespace forms;

Form2::Form2(Pickory& app)
    : Form(app, {.name = "Form2", .caption = "Picko Advanced Options", .width = 5175, .height = 3915, .borderStyle = 1,
                 .titleBar = true, .showInTaskbar = false, .startUpPosition = StartUp::CenterScreen}),
      app_(app) {
    wireMenus();
    wireCommands();
}

}  // namespace pickory
