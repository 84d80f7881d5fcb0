/*
 * Answers how a control is to be shown and how it meets the mouse and the focus. A constant table
 * holds one row per kind, found by using the kind's value as the index. Where the kind alone
 * doesn't settle the answer, the functions taking a control also look at its design, state or
 * handlers.
 */
#include "common/qt/kinds.h"

#include <array>

namespace qt {

using forms::Kind;

namespace {

// In the order of forms::Kind.
constexpr std::array<ViewFacts, 22> kViews{{
    {Family::Panels, Opaque::UnlessTransparent, Through::No},  // Label
    {Family::Native, Opaque::Yes, Through::No},                // TextBox
    {Family::Buttons, Opaque::Yes, Through::No},               // CommandButton
    {Family::List, Opaque::Yes, Through::No},                  // ListBox
    {Family::Native, Opaque::No, Through::No},                 // ComboBox
    {Family::Panels, Opaque::No, Through::WithoutHandlers},    // Image: the music icon on the music button's face
    {Family::Panels, Opaque::No, Through::Yes},                // Line
    {Family::None, Opaque::No, Through::Yes},                  // Timer
    {Family::None, Opaque::No, Through::Yes},                  // Menu
    {Family::Buttons, Opaque::Yes, Through::No},               // SSCommand
    {Family::Panels, Opaque::UnlessTransparent, Through::No},  // SSPanel
    {Family::Buttons, Opaque::No, Through::No},                // SSCheck
    {Family::Buttons, Opaque::No, Through::No},                // SSOption
    {Family::Panels, Opaque::No, Through::No},                 // SSFrame
    {Family::Panels, Opaque::Yes, Through::No},                // StatusBar
    {Family::Panels, Opaque::Yes, Through::No},                // ProgressBar
    {Family::Bars, Opaque::Yes, Through::No},                  // FlatScrollBar
    {Family::Bars, Opaque::No, Through::No},                   // UpDown
    {Family::Native, Opaque::No, Through::No},                 // MonthView
    {Family::Panels, Opaque::No, Through::No},                 // SSTab
    {Family::Panels, Opaque::Yes, Through::No},                // Gradient
    {Family::None, Opaque::No, Through::Yes},                  // SysFact
}};

// This checks the count, not the order: a new kind needs its row at its enumerator's position, and
// SysFact must stay last.
static_assert(kViews.size() == static_cast<size_t>(Kind::SysFact) + 1, "one row per kind");

}  // namespace

const ViewFacts& viewFacts(Kind kind) { return kViews[static_cast<size_t>(kind)]; }

Family familyOf(const forms::Control& c) {
    // The table says Native for a text box, so ask here, not viewFacts(), when a control is at
    // hand.
    if (c.kind() == Kind::TextBox && c.design().locked) return Family::Panels;
    return viewFacts(c.kind()).family;
}

bool paintsOpaque(const forms::Control& c) {
    switch (viewFacts(c.kind()).opaque) {
        case Opaque::Yes: return true;
        // Read from the state on each call, so the answer for a label or panel follows its current
        // transparency.
        case Opaque::UnlessTransparent: return !c.state().transparent;
        default: return false;
    }
}

bool letsMouseThrough(const forms::Control& c) {
    switch (viewFacts(c.kind()).through) {
        case Through::Yes: return true;
        case Through::WithoutHandlers:
            // One handler is enough to keep the mouse: an image with only Click set gives false.
            return !c.MouseDown && !c.MouseUp && !c.MouseMove && !c.Click && !c.DblClick && !c.DragDrop;
        default: return false;
    }
}

// With TabFocus Qt moves the focus here on Tab but not on a click.
Qt::FocusPolicy focusPolicy(Kind kind) { return forms::factsOf(kind).takesFocus ? Qt::TabFocus : Qt::NoFocus; }

}  // namespace qt
