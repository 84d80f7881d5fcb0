/*
 * Keeps a control's current values beside its design values and tells the platform when they
 * change. Property access goes through use(), which loads the form first; most setters then
 * compare, store and report through changed(). User events take a different path: run() sends them
 * through the program's dispatcher and drops them if the form or the control does not take input
 * at that moment.
 */
#include "common/forms/control.h"

#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "common/forms/kinds.h"
#include "common/forms/program.h"

namespace forms {

// state_ copies the member design_, not the parameter, which has been moved from by then; this
// needs design_ declared before state_. The form is handed a control whose derived part is not
// built yet, so virtual calls made during addControl would reach the base versions.
Control::Control(Form& form, Kind kind, Design design)
    : form_(form), kind_(kind), design_(std::move(design)), state_(design_) {
    form_.addControl(*this);
}

void Control::use() { form_.use(); }

// Writes the fields directly because the setters call use(), and this runs as part of loading.
void Control::reset() {
    state_ = design_;
    picture_ = form_.app().loadPicture(design_.picture);
}

void Control::changed() {
    if (form_.isLoaded()) form_.app().platform().controlChanged(*this);
}

// An enabled, visible button in a hidden frame gets no input. The walk follows the design's
// containers, which stay fixed, but reads their current state.
bool Control::takesInput() const {
    for (const Control* c = this; c != nullptr; c = c->design_.container) {
        if (!c->state_.enabled || !c->state_.visible) return false;
    }
    return true;
}

void Control::run(const std::function<void()>& action) {
    // The tests sit inside the dispatched action so that they see the state when the event is
    // handled, not when it was raised. The lambda holds action by reference, so dispatch must
    // finish it before returning.
    form_.app().dispatch([&] {
        if (!form_.isLoaded() || !form_.state().enabled || !takesInput()) return;
        action();
    });
}

// Setting an equal value returns early, so assigning the same left twice reports once.
#define FORMS_PROPERTY(type, getter, setter, field)      \
    type Control::getter() {                             \
        use();                                           \
        return state_.field;                             \
    }                                                    \
    void Control::setter(type v) {                       \
        use();                                           \
        if (state_.field == v) return;                   \
        state_.field = v;                                \
        changed();                                       \
    }

FORMS_PROPERTY(Twips, left, setLeft, left)
FORMS_PROPERTY(Twips, top, setTop, top)
FORMS_PROPERTY(Twips, width, setWidth, width)
FORMS_PROPERTY(Twips, height, setHeight, height)
FORMS_PROPERTY(bool, visible, setVisible, visible)
FORMS_PROPERTY(Color, foreColor, setForeColor, foreColor)
FORMS_PROPERTY(Color, backColor, setBackColor, backColor)
FORMS_PROPERTY(int, borderStyle, setBorderStyle, borderStyle)
#undef FORMS_PROPERTY

std::string Control::caption() {
    use();
    return state_.caption;
}

void Control::setCaption(const std::string& text) {
    use();
    if (state_.caption == text) return;
    state_.caption = text;
    changed();
}

// Reports once for all four values, where separate setters could report four times, and reports
// even if nothing changed.
void Control::move(Twips l, Twips t, Twips w, Twips h) {
    use();
    state_.left = l;
    state_.top = t;
    state_.width = w;
    state_.height = h;
    changed();
}

bool Control::enabled() {
    use();
    return state_.enabled;
}

void Control::setEnabled(bool v) {
    use();
    if (state_.enabled == v) return;
    state_.enabled = v;
    // For a timer, enabled means running, so this goes to timerChanged rather than to a repaint.
    // The cast needs Kind::Timer to be used by Timer objects only.
    if (kind_ == Kind::Timer) {
        form_.app().platform().timerChanged(static_cast<Timer&>(*this));
    } else {
        changed();
    }
}

std::string Control::tag() {
    use();
    return state_.tag;
}

// A tag is not part of the look, so nothing is reported.
void Control::setTag(const std::string& t) {
    use();
    state_.tag = t;
}

std::string Control::toolTip() {
    use();
    return state_.toolTip;
}

void Control::setToolTip(const std::string& t) {
    use();
    if (state_.toolTip == t) return;
    state_.toolTip = t;
    changed();
}

Picture Control::picture() {
    use();
    return picture_;
}

void Control::setPicture(const Picture& p) {
    use();
    if (picture_ == p) return;
    picture_ = p;
    changed();
}

int Control::number() {
    use();
    return state_.value;
}

bool Control::setNumber(int v) {
    use();
    if (state_.value == v) return false;
    state_.value = v;
    changed();
    return true;
}

// Asks the form directly, without the input and takesFocus tests that userFocus applies.
void Control::setFocus() {
    use();
    form_.focusTo(this);
}

void Control::refresh() {
    use();
    changed();
}

void Control::userMouseDown(int button, int shift, float x, float y) {
    run([&] {
        // Only the left button gives the focus: a right press opens menus, it does not arm Enter.
        if (button == vbLeftButton && factsOf(kind_).takesFocus) form_.focusTo(this);
        if (MouseDown) MouseDown(button, shift, x, y);
    });
}

void Control::userMouseUp(int button, int shift, float x, float y) {
    run([&] {
        if (MouseUp) MouseUp(button, shift, x, y);
    });
}

void Control::userMouseMove(int button, int shift, float x, float y) {
    run([&] {
        if (MouseMove) MouseMove(button, shift, x, y);
    });
}

void Control::userClick() {
    run([&] { fire(Click); });
}

void Control::userDblClick() {
    run([&] { fire(DblClick); });
}

void Control::userEnter() {
    run([&] { fire(MouseEnter); });
}

void Control::userLeave() {
    run([&] { fire(MouseLeave); });
}

// The input test covers this control, the drop target; the source is passed on unchecked.
void Control::userDrop(Control& source, float x, float y) {
    run([&] {
        if (DragDrop) DragDrop(source, x, y);
    });
}

void Control::userFocus() {
    run([&] {
        if (factsOf(kind_).takesFocus) form_.focusTo(this);
    });
}

}  // namespace forms
