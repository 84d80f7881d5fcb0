#include "common/forms/kinds.h"

#include <array>

namespace forms {

namespace {

// In the order of Kind.
constexpr std::array<KindFacts, 22> kFacts{{
    // focus, double-click, left button only, clicks on release
    {false, true,  false, true},   // Label
    {true,  true,  false, true},   // TextBox
    {true,  false, true,  true},   // CommandButton
    {true,  true,  false, false},  // ListBox
    {true,  true,  false, false},  // ComboBox
    {false, true,  false, true},   // Image
    {false, false, false, false},  // Line
    {false, false, false, false},  // Timer
    {false, false, false, false},  // Menu
    {true,  false, true,  true},   // SSCommand
    {false, true,  false, true},   // SSPanel
    {true,  false, true,  true},   // SSCheck
    {true,  false, true,  true},   // SSOption
    {false, false, false, true},   // SSFrame
    {false, false, false, true},   // StatusBar
    {false, false, false, true},   // ProgressBar
    {true,  false, false, false},  // FlatScrollBar
    {false, false, false, false},  // UpDown
    {true,  false, false, false},  // MonthView
    {true,  false, false, false},  // SSTab
    {false, false, false, true},   // Gradient
    {false, false, false, false},  // SysFact
}};

static_assert(kFacts.size() == static_cast<size_t>(Kind::SysFact) + 1, "one row per kind");

}  // namespace

const KindFacts& factsOf(Kind kind) { return kFacts[static_cast<size_t>(kind)]; }

}  // namespace forms
