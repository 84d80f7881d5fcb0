#include "app/pickory.h"

#include "main_window/form1.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "menus/form5.h"
#include "startup/corvlogo.h"
#include "startup/first.h"
#include "startup/frmsplash.h"

namespace pickory {

Pickory::Pickory(forms::Platform& platform, std::string folder, StartAt first)
    : forms::Program(platform, std::move(folder)),
      startAt_(first),
      form1_(std::make_unique<Form1>(*this)),
      form2_(std::make_unique<Form2>(*this)),
      form4_(std::make_unique<Form4>(*this)),
      form5_(std::make_unique<Form5>(*this)),
      corvLogo_(std::make_unique<CorvLogo>(*this)),
      splash_(std::make_unique<frmSplash>(*this)),
      first_(std::make_unique<First>(*this)) {
    setMainForm(*form1_);
}

Pickory::~Pickory() = default;

// The logo window shows once its load has run; the load may end the program at the colour
// question, before any window has shown.
void Pickory::start() {
    dispatch([&] {
        if (startAt_ == StartAt::MainWindow) {
            form1().show();
        } else {
            corvLogo().show();
        }
    });
}

}  // namespace pickory
