#include "menus/form5.h"

#include "common/pickory.h"

namespace pickory {

using namespace forms;

Form5::Form5(Pickory& app)
    : Form(app, {.name = "Form5", .caption = "Double-Click", .left = 200, .top = 200, .width = 1605, .height = 1590,
                 .borderStyle = 0, .titleBar = false, .showInTaskbar = false}),
      app_(app) {
    wire();
}

void Form5::wire() {}

}  // namespace pickory
