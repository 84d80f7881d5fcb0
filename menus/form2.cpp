// Form2's window design; the menus, their commands and the options dialog live in their own files.
#include "menus/form2.h"

#include "app/pickory.h"

namespace pickory {

using namespace forms;

// The design gives 5175 x 3915 for the whole window, which would cut off the buttons at its foot
// once a title bar and a border are taken from it: here it is the inside, so every control shows.
Form2::Form2(Pickory& app)
    : Form(app, {.name = "Form2", .caption = "Picko Advanced Options", .width = 5175, .height = 3915, .borderStyle = 1,
                 .titleBar = true, .controlBox = false, .showInTaskbar = false,
                 .startUpPosition = StartUp::CenterScreen, .insideSize = true}),
      app_(app) {
    wireMenus();
    wireCommands();
    wireGenerate();
    wireOptions();
}

Design Form2::optionBox(const char* name, const char* caption, Twips top, Twips width, int value) {
    return {.name = name, .caption = caption, .left = 210, .top = top, .width = width, .height = 270,
            .container = &SSTab1, .tabPage = 1, .font = {"Arial", 8.25}, .foreColor = kButtonText, .value = value};
}

}  // namespace pickory
