#include "common/forms/kinds.h"

#include <array>

namespace forms {

namespace {

// In the order of Kind.
constexpr std::array<KindFacts, 22> kFacts{{
    //  name             focus  dblclk left   click  widget
    {"Label",            false, true,  false, true,  true},
    {"TextBox",          true,  true,  false, true,  true},
    {"CommandButton",    true,  false, true,  true,  true},
    {"ListBox",          true,  true,  false, false, true},
    {"ComboBox",         true,  true,  false, false, true},
    {"Image",            false, true,  false, true,  true},
    {"Line",             false, false, false, false, true},
    {"Timer",            false, false, false, false, false},
    {"Menu",             false, false, false, false, false},
    {"SSCommand",        true,  false, true,  true,  true},
    {"SSPanel",          false, true,  false, true,  true},
    {"SSCheck",          true,  false, true,  true,  true},
    {"SSOption",         true,  false, true,  true,  true},
    {"SSFrame",          false, false, false, true,  true},
    {"StatusBar",        false, false, false, true,  true},
    {"ProgressBar",      false, false, false, true,  true},
    {"FlatScrollBar",    true,  false, false, false, true},
    {"UpDown",           false, false, false, false, true},
    {"MonthView",        true,  false, false, false, true},
    {"SSTab",            true,  false, false, false, true},
    {"Gradient",         false, false, false, true,  true},
    {"SysFact",          false, false, false, false, false},
}};

static_assert(kFacts.size() == static_cast<size_t>(Kind::SysFact) + 1, "one row per kind");

}  // namespace

const KindFacts& factsOf(Kind kind) { return kFacts[static_cast<size_t>(kind)]; }

}  // namespace forms
