#include "app/pickory.h"

#include "main_window/form1.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "menus/form5.h"

namespace pickory {

Pickory::Pickory(forms::Platform& platform, std::string folder)
    : forms::Program(platform, std::move(folder)),
      form1_(std::make_unique<Form1>(*this)),
      form2_(std::make_unique<Form2>(*this)),
      form4_(std::make_unique<Form4>(*this)),
      form5_(std::make_unique<Form5>(*this)) {}

Pickory::~Pickory() = default;

// Until the start-up screens stand, the program opens its main window directly.
void Pickory::start() {
    dispatch([&] { form1().show(); });
}

}  // namespace pickory
