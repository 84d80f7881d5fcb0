// The input rules both platforms share: which press reaches a control, which release clicks it,
// what the second press of a double-click is, and who takes the focus. A platform only finds the
// control under the pointer and converts its buttons and pixels; everything else is decided here.
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "common/forms/kinds.h"
#include "common/forms/program.h"

namespace forms {

namespace {

bool startsDrag(const Control& c, int button) {
    return button == vbLeftButton && c.kind() == Kind::SSPanel && static_cast<const SSPanel&>(c).dragAuto();
}

bool inputOn(const Control& c) { return c.form().isLoaded() && c.form().state().enabled && c.takesInput(); }

}  // namespace

Press Control::userPress(int button, int shift, float x, float y) {
    if (!inputOn(*this)) return Press::Refused;
    // The panel's own drag starts instead: its drop, not its press, is what the window sees.
    if (startsDrag(*this, button)) return Press::StartsDrag;
    form_.gesture() = {this, false, button, false, false};
    userMouseDown(button, shift, x, y);
    return Press::Delivered;
}

void Control::userRelease(int button, int shift, float x, float y, bool over) {
    const Form::Gesture g = form_.gestureState();
    const bool mine = g.control == this && g.button == button;
    if (mine) form_.gesture() = {};
    // The window manager took the press for a move of the window: the release is the end of the
    // move, not an input of the control.
    if (mine && g.moved) return;
    userMouseUp(button, shift, x, y);
    const KindFacts& facts = factsOf(kind_);
    if (!mine || !over || g.afterDouble || !facts.clicksOnRelease) return;
    if (facts.leftClickOnly && button != vbLeftButton) return;
    userClick();
}

Press Control::userSecondPress(int button, int shift, float x, float y) {
    // Kinds with a double-click take the second press as it (down, up, click, double-click, up);
    // the others as one more press and click.
    if (button != vbLeftButton || !factsOf(kind_).hasDoubleClick || startsDrag(*this, button)) {
        return userPress(button, shift, x, y);
    }
    if (!inputOn(*this)) return Press::Refused;
    form_.gesture() = {this, false, button, true, false};
    userDblClick();
    return Press::Delivered;
}

bool Control::heldState() const {
    const Form::Gesture& g = form_.gestureState();
    return g.control == this && g.button == vbLeftButton && !g.moved && !g.interrupted;
}

void Form::userPress(int button, int shift, float x, float y) {
    if (!state_.loaded || !state_.enabled) return;
    gesture_ = {nullptr, true, button, false, false};
    userMouseDown(button, shift, x, y);
}

void Form::userRelease(int button, int shift, float x, float y, bool over) {
    const Gesture g = gesture_;
    const bool mine = g.onForm && g.button == button;
    if (mine) gesture_ = {};
    if (mine && g.moved) return;
    userMouseUp(button, shift, x, y);
    if (mine && over && !g.afterDouble) userClick();
}

void Form::userSecondPress(int button, int shift, float x, float y) {
    if (button != vbLeftButton) {
        userPress(button, shift, x, y);
        return;
    }
    if (!state_.loaded || !state_.enabled) return;
    gesture_ = {nullptr, true, button, true, false};
    userDblClick();
}

void Form::userMoved(Twips left, Twips top) {
    if (!state_.loaded) return;
    if (gesture_.control != nullptr || gesture_.onForm) gesture_.moved = true;
    if (state_.design.left == left && state_.design.top == top) return;
    move(left, top);
}

// ---- scroll bars: an arrow steps by SmallChange, the track beside the thumb by LargeChange.

void FlatScrollBar::userArrow(int direction) {
    use();
    userSetValue(state_.value + (direction < 0 ? -state_.smallChange : state_.smallChange));
}

void FlatScrollBar::userPage(int direction) {
    use();
    userSetValue(state_.value + (direction < 0 ? -state_.largeChange : state_.largeChange));
}

}  // namespace forms
