/*
 * Gives the form controls their behaviour, through setters called by program code and user...
 * methods that stand for input. A setter typically checks or clamps its argument, stores it, calls
 * changed() and only then fires the event, so a handler already reads the new state. The user...
 * methods do their work inside run() or the application's dispatch(), and several simply call the
 * setter so that both paths follow one rule. Most values live in the inherited state_; the text
 * selection, the list rows and the scroll drag are separate members, which is why those classes
 * extend reset().
 */
#include "common/forms/controls.h"

#include <algorithm>

#include "common/forms/form.h"
#include "common/forms/program.h"

namespace forms {

// ---- TextBox

void TextBox::reset() {
    Control::reset();
    selStart_ = 0;
    selLength_ = 0;
}

// Returning early on equal text keeps Change from firing for nothing, and lets a Change handler
// assign the same text again without recursing.
void TextBox::setText(const std::string& t) {
    use();
    if (state_.caption == t) return;
    state_.caption = t;
    // A caret beyond the new text is pulled back to its end: at 8, with a new text of 5
    // characters, it becomes 5.
    selStart_ = std::min<int>(selStart_, static_cast<int>(t.size()));
    selLength_ = 0;
    changed();
    fire(Change);
}

bool TextBox::locked() {
    use();
    return state_.locked;
}

int TextBox::selStart() {
    use();
    return selStart_;
}

int TextBox::selLength() {
    use();
    return selLength_;
}

void TextBox::setSelection(int start, int length) {
    use();
    const int size = static_cast<int>(state_.caption.size());
    selStart_ = std::clamp(start, 0, size);
    // The length is limited by what remains after the clamped start, so the selection never runs
    // past the text: with 10 characters, start 7 and length 9 give a length of 3.
    selLength_ = std::clamp(length, 0, size - selStart_);
    changed();
}

void TextBox::userType(const std::string& text) {
    run([&] {
        if (state_.locked) return;
        std::string t = state_.caption;
        // With "abcd", start 1 and length 2, typing "X" gives "aXd" and a caret at 2. A length of
        // 0 makes this a plain insertion.
        t.replace(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_), text);
        // Input that would exceed the limit is dropped whole, not cut to fit. A maxLength of 0
        // means no limit.
        if (state_.maxLength > 0 && static_cast<int>(t.size()) > state_.maxLength) return;
        // Worked out before setText, which may itself move selStart_. The caret advances even when
        // the typed text equals the selection and setText returns without a Change.
        const int caret = selStart_ + static_cast<int>(text.size());
        setText(t);
        selStart_ = caret;
        selLength_ = 0;
    });
}

// ---- buttons

bool CommandButton::isDefault() {
    use();
    return form_.defaultButton() == this;
}

void CommandButton::setDefault(bool v) {
    use();
    if (v) {
        form_.setDefaultButton(this);
    } else if (form_.defaultButton() == this) {
        form_.setDefaultButton(nullptr);
    }
}

void CommandButton::userClick() {
    run([&] { fire(Click); });
}

// ---- ListBox

void ListBox::reset() {
    Control::reset();
    items_.assign(design_.items.begin(), design_.items.end());
    // ticks_ runs parallel to items_, one entry per row, so whatever adds or removes a row must do
    // the same to both.
    ticks_.assign(items_.size(), false);
    listIndex_ = -1;
}

void ListBox::check(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) throw Error(381, "Invalid property array index");
}

void ListBox::addItem(const std::string& item) {
    use();
    items_.push_back(item);
    ticks_.push_back(false);
    changed();
}

void ListBox::removeItem(int index) {
    use();
    if (index < 0 || index >= static_cast<int>(items_.size())) throw Error(5, "Invalid procedure call or argument");
    items_.erase(items_.begin() + index);
    ticks_.erase(ticks_.begin() + index);
    // Removing the last row while it is selected moves the selection to the new last row: of 3
    // rows, index 2 becomes 1. When the list becomes empty the result is -1, no selection.
    if (listIndex_ >= static_cast<int>(items_.size())) listIndex_ = static_cast<int>(items_.size()) - 1;
    changed();
}

void ListBox::clear() {
    use();
    items_.clear();
    ticks_.clear();
    listIndex_ = -1;
    changed();
}

int ListBox::listCount() {
    use();
    return static_cast<int>(items_.size());
}

std::string ListBox::list(int index) {
    use();
    // An index outside the list reads as an empty string here, whereas selected() and
    // setSelected() raise error 381.
    if (index < 0 || index >= static_cast<int>(items_.size())) return "";
    return items_[static_cast<size_t>(index)];
}

bool ListBox::selected(int index) {
    use();
    check(index);
    return ticks_[static_cast<size_t>(index)];
}

void ListBox::setSelected(int index, bool v) {
    use();
    check(index);
    ticks_[static_cast<size_t>(index)] = v;
    changed();
}

int ListBox::listIndex() {
    use();
    return listIndex_;
}

void ListBox::setListIndex(int index) {
    use();
    if (index < -1 || index >= static_cast<int>(items_.size())) throw Error(380, "Invalid property value");
    listIndex_ = index;
    changed();
}

void ListBox::userSelect(int index) {
    run([&] {
        if (index < 0 || index >= static_cast<int>(items_.size())) return;
        listIndex_ = index;
        changed();
        fire(Click);
    });
}

void ListBox::userToggle(int index) {
    run([&] {
        if (index < 0 || index >= static_cast<int>(items_.size())) return;
        listIndex_ = index;
        ticks_[static_cast<size_t>(index)] = !ticks_[static_cast<size_t>(index)];
        changed();
        fire(Click);
    });
}

// ---- ComboBox: a drop-down list; its value is the chosen position, -1 for none.

std::string ComboBox::text() {
    use();
    const int i = state_.value;
    if (i < 0 || i >= static_cast<int>(state_.items.size())) return "";
    return state_.items[static_cast<size_t>(i)];
}

int ComboBox::listIndex() {
    use();
    return state_.value;
}

void ComboBox::setListIndex(int index) {
    use();
    if (index < -1 || index >= static_cast<int>(state_.items.size())) throw Error(380, "Invalid property value");
    // Setting the present position again from code raises no Click, unlike userChoose, which
    // raises it even when the same item is picked again.
    if (state_.value == index) return;
    state_.value = index;
    changed();
    fire(Click);
}

int ComboBox::listCount() {
    use();
    return static_cast<int>(state_.items.size());
}

void ComboBox::userChoose(int index) {
    run([&] {
        if (index < 0 || index >= static_cast<int>(state_.items.size())) return;
        state_.value = index;
        changed();
        fire(Click);
    });
}

// ---- Timer

int Timer::interval() {
    use();
    return state_.interval;
}

void Timer::setInterval(int ms) {
    use();
    if (state_.interval == ms) return;
    // A negative interval is stored as 0, which runningState() treats as stopped.
    state_.interval = std::max(0, ms);
    timerChanged();
}

bool Timer::runningState() const { return form_.isLoaded() && state_.enabled && state_.interval > 0; }

void Timer::timerChanged() { form_.app().platform().timerChanged(*this); }

void Timer::userTick() {
    form_.app().dispatch([&] {
        // Tested inside the dispatched event, so that the state is the one in force when Tick is
        // about to fire.
        if (!runningState()) return;
        fire(Tick);
    });
}

// ---- MenuItem

MenuItem::MenuItem(Form& f, Design d) : Control(f, Kind::Menu, std::move(d)) {
    // Each item registers itself with its parent, so a menu lists its items in the order they were
    // constructed. The unchecked cast requires the container of a menu item to be a menu item too.
    // design_ is read because d has already been moved from.
    if (design_.container != nullptr) static_cast<MenuItem*>(design_.container)->items_.push_back(this);
}

bool MenuItem::checked() { return number() != 0; }

void MenuItem::setChecked(bool v) { setNumber(v ? 1 : 0); }

void MenuItem::userChoose() {
    form_.app().dispatch([&] {
        if (!form_.isLoaded() || !state_.enabled || isSeparator()) return;
        fire(Click);
    });
}

// ---- SSPanel

#define PANEL_NUMBER(getter, setter, field) \
    int SSPanel::getter() {                 \
        use();                              \
        return state_.field;                \
    }                                       \
    void SSPanel::setter(int v) {           \
        use();                              \
        if (state_.field == v) return;      \
        state_.field = v;                   \
        changed();                          \
    }
// Each line expands to a getter and a setter over one state_ field; the setter redraws nothing and
// raises no event when the value is unchanged.
PANEL_NUMBER(outerBevel, setOuterBevel, outerBevel)
PANEL_NUMBER(pressedLook, setPressedLook, pressedLook)
PANEL_NUMBER(secondLook, setSecondLook, secondLook)
#undef PANEL_NUMBER

bool SSPanel::on() { return number() != 0; }

void SSPanel::setOn(bool v) { setNumber(v ? 1 : 0); }

// ---- SSCheck: two states; every change of the value raises Click, by the user or from code.

int SSCheck::value() { return number(); }

void SSCheck::setValue(int v) {
    // Any non-zero value is folded to 1 before the comparison, so setting 5 on a ticked box is no
    // change and raises no Click.
    if (setNumber(v != 0 ? 1 : 0)) fire(Click);
}

void SSCheck::userClick() {
    run([&] { setValue(state_.value != 0 ? 0 : 1); });
}

// ---- SSOption: selecting clears the others of its group (same container) and raises Click.

bool SSOption::value() {
    use();
    return state_.value != 0;
}

void SSOption::setValue(bool v) {
    use();
    // Deselecting from code touches only this option and raises no Click.
    if (!v) {
        if (state_.value == 0) return;
        state_.value = 0;
        changed();
        return;
    }
    const bool was = state_.value != 0;
    state_.value = 1;
    // The group is settled before Click fires, so a handler finds the others already cleared.
    // Click follows even when this option was selected before; only changed() depends on that.
    form_.optionSelected(*this);
    if (!was) changed();
    fire(Click);
}

void SSOption::userClick() {
    run([&] { setValue(true); });
}

// ---- SSFrame

int SSFrame::mark() { return number(); }

void SSFrame::setMark(int v) { setNumber(v); }

// ---- ProgressBar

int ProgressBar::value() { return number(); }

void ProgressBar::setValue(int v) {
    use();
    // std::clamp requires min to be no greater than max. Progress raises no event.
    setNumber(std::clamp(v, state_.min, state_.max));
}

// ---- FlatScrollBar

int FlatScrollBar::value() { return number(); }

void FlatScrollBar::setValue(int v) {
    use();
    if (setNumber(std::clamp(v, state_.min, state_.max))) fire(Change);
}

int FlatScrollBar::min() {
    use();
    return state_.min;
}

int FlatScrollBar::max() {
    use();
    return state_.max;
}

int FlatScrollBar::smallChange() {
    use();
    return state_.smallChange;
}

int FlatScrollBar::largeChange() {
    use();
    return state_.largeChange;
}

// A drag cut short by the window's unload does not carry over into its next load.
void FlatScrollBar::reset() {
    Control::reset();
    dragging_ = false;
    dragFrom_ = 0;
}

// A thumb drag raises Scroll on every move and one Change at the release, when the value
// then differs from the one the drag started from; so the value before the drag is kept.
void FlatScrollBar::userSetValue(int v) {
    run([&] {
        v = std::clamp(v, state_.min, state_.max);
        // After a drag from 10 to 30 the stored value is already 30, so comparing with it would
        // miss the Change; the release is compared with 10 instead.
        const int from = dragging_ ? dragFrom_ : state_.value;
        dragging_ = false;
        // A thumb brought back to its starting point may still need storing: dragged from 10 to 30
        // and released at 10, the value is set to 10 but no Change fires.
        if (v == from && v == state_.value) return;
        state_.value = v;
        changed();
        if (v != from) fire(Change);
    });
}

void FlatScrollBar::userScroll(int v) {
    run([&] {
        v = std::clamp(v, state_.min, state_.max);
        // Only the first move of a drag records the starting value; later moves must not overwrite
        // it, since userSetValue needs it at the release.
        if (!dragging_) {
            dragging_ = true;
            dragFrom_ = state_.value;
        }
        if (state_.value == v) return;
        state_.value = v;
        changed();
        fire(Scroll);
    });
}

// ---- UpDown

int UpDown::value() { return number(); }

void UpDown::setValue(int v) {
    use();
    if (setNumber(std::clamp(v, state_.min, state_.max))) fire(Change);
}

void UpDown::userStep(int direction) {
    // A direction of 0 counts as up. setValue keeps the step in range: from 98 with a step of 5
    // and a maximum of 100, the result is 100.
    run([&] { setValue(state_.value + (direction >= 0 ? 1 : -1) * state_.smallChange); });
}

// ---- MonthView

int MonthView::value() { return number(); }

void MonthView::setValue(int yyyymmdd) { setNumber(yyyymmdd); }

// ---- SSTab

int SSTab::tab() { return number(); }

void SSTab::setTab(int page) {
    use();
    if (page < 0 || page >= static_cast<int>(state_.items.size())) throw Error(380, "Invalid property value");
    if (state_.value == page) return;
    const int previous = state_.value;
    state_.value = page;
    changed();
    // The page left behind was saved before the store because the handler receives it. TabClick is
    // tested first, as calling an empty std::function throws.
    if (TabClick) TabClick(previous);
}

void SSTab::userSelectTab(int page) {
    run([&] { setTab(page); });
}

// ---- SysFact

long long SysFact::colourCount() {
    use();
    return form_.app().platform().colourCount();
}

}  // namespace forms
