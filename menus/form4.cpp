#include "menus/form4.h"

#include "common/pickory.h"

namespace pickory {

using namespace forms;

Form4::Form4(Pickory& app)
    : Form(app, {.name = "Form4", .caption = "", .width = 5895, .height = 4875, .borderStyle = 3, .titleBar = false,
                 .showInTaskbar = false, .picture = "ticket_list_background.png",
                 .startUpPosition = StartUp::CenterOwner}),
      app_(app) {
    wire();
}

Design Form4::button(const char* name, const char* caption, Twips left, Twips top, Twips width, bool isDefault) {
    return {.name = name, .caption = caption, .left = left, .top = top, .width = width, .height = 375,
            .font = {"Arial", 9.75, true}, .isDefault = isDefault};
}

void Form4::wire() {}
void Form4::Command6_Click() {}
void Form4::Command7_Click() {}

}  // namespace pickory
