/*
 * Keeps a window's live state in state_, rebuilt from the untouched design_ at each load, and
 * turns user input into handler calls. Calls from code, such as caption() or show(), go through
 * use() first, so they load a window that is not loaded; changes are written to state_ and then
 * reported with stateChanged(). User input takes the other path: the user*() calls run inside
 * Program::dispatch and never load the window. A key passes through the window's preview, the
 * focused control, the default and cancel buttons and the control's editing, and stops at the
 * first step that consumes it.
 */
#include "common/forms/form.h"

#include <algorithm>
#include <cstdint>

#include "common/forms/program.h"

namespace forms {

Form::Form(Program& app, FormDesign design) : app_(app) {
    // The design goes into state_ as well as design_, so name() and state() already answer before
    // the first load. The copy below must read state_.design, because the parameter has been moved
    // from.
    state_.design = std::move(design);
    design_ = state_.design;
    app_.addForm(*this);
}

Form::~Form() = default;

// Load: the design values of the window and of every control, then the load handler.
void Form::use() {
    // Once the program has ended nothing loads any more: the caller goes on with whatever state_
    // holds.
    if (state_.loaded || app_.ended()) return;
    state_ = FormState{};
    state_.design = design_;
    // Set before any handler runs: Load usually touches its own window, and each such call comes
    // back into use(), which must return at once instead of loading again.
    state_.loaded = true;
    if (design_.startUpPosition != StartUp::Manual) placeAtLoad();
    focused_ = nullptr;
    default_ = nullptr;
    cancel_ = nullptr;
    gesture_ = {};
    // The default and cancel buttons are found anew at each load, so a change made by
    // setDefaultButton() does not outlive an unload. If several controls carry the flag, the last
    // one added wins.
    for (Control* c : controls_) {
        c->reset();
        if (c->design().isDefault) default_ = c;
        if (c->design().isCancel) cancel_ = c;
    }
    app_.platform().formChanged(*this);
    for (Control* c : controls_) {
        if (c->kind() == Kind::Timer) app_.platform().timerChanged(static_cast<Timer&>(*c));
    }
    if (Load) Load();
}

// The owner of a window is the program's main window, whichever window happens to be active at
// the load: centring on the active one put the ticket list, first used while the restore icon
// was active, mostly off the screen for the rest of the run. Whatever it centres on, a window
// opens within the screen.
void Form::placeAtLoad() {
    const Twips screenWidth = app_.screenWidth(), screenHeight = app_.screenHeight();
    Twips areaLeft = 0, areaTop = 0, areaWidth = screenWidth, areaHeight = screenHeight;
    // The owner's place is read straight from its state_, so placing this window never loads the
    // owner. The main window itself, or a window whose owner is not loaded, is centred on the
    // screen instead.
    Form* owner = app_.mainForm() != nullptr ? app_.mainForm() : app_.activeForm();
    if (design_.startUpPosition == StartUp::CenterOwner && owner != nullptr && owner != this && owner->state_.loaded) {
        const FormDesign& o = owner->state_.design;
        areaLeft = o.left;
        areaTop = o.top;
        areaWidth = o.width;
        areaHeight = o.height;
    }
    // The order of min and max matters for a window larger than the screen. With a screen of
    // 12000, a window of 4000 wanted at 10000 moves back to 8000; one of 13000 gives the limit
    // -1000, which max turns into 0, so its left or top edge stays reachable.
    const auto within = [](Twips place, Twips size, Twips screen) {
        return std::max(0, std::min(place, screen - size));
    };
    state_.design.left = within(areaLeft + (areaWidth - design_.width) / 2, design_.width, screenWidth);
    state_.design.top = within(areaTop + (areaHeight - design_.height) / 2, design_.height, screenHeight);
}

void Form::unload() {
    if (!state_.loaded) return;
    // The handler runs while the window still counts as loaded, so it can read captions and values
    // without loading the window again. The flags fall before the timers are reported, so the
    // platform then finds the window unloaded.
    if (Unload) Unload();
    state_.loaded = false;
    state_.visible = false;
    if (app_.activeForm() == this) app_.setActiveForm(nullptr);
    for (Control* c : controls_) {
        if (c->kind() == Kind::Timer) app_.platform().timerChanged(static_cast<Timer&>(*c));
    }
    focused_ = nullptr;
    gesture_ = {};
    app_.platform().formUnloaded(*this);
}

void Form::unloadForEnd() {
    state_.visible = false;
    // Must come before loaded is cleared: stateChanged() reports nothing for an unloaded window,
    // and the platform would not learn that this one is now hidden.
    stateChanged();
    state_.loaded = false;
    for (Control* c : controls_) {
        if (c->kind() == Kind::Timer) app_.platform().timerChanged(static_cast<Timer&>(*c));
    }
}

void Form::stateChanged() {
    if (state_.loaded) app_.platform().formChanged(*this);
}

std::string Form::caption() {
    use();
    return state_.design.caption;
}

void Form::setCaption(const std::string& c) {
    use();
    state_.design.caption = c;
    stateChanged();
}

// A setter given the value already held returns without telling the platform. Reading a number is
// a use too, so it can load the window and run its Load handler.
#define FORM_NUMBER(getter, setter, field) \
    Twips Form::getter() {                 \
        use();                             \
        return state_.design.field;        \
    }                                      \
    void Form::setter(Twips v) {           \
        use();                             \
        if (state_.design.field == v) return; \
        state_.design.field = v;           \
        stateChanged();                    \
    }
FORM_NUMBER(left, setLeft, left)
FORM_NUMBER(top, setTop, top)
FORM_NUMBER(width, setWidth, width)
FORM_NUMBER(height, setHeight, height)
#undef FORM_NUMBER

void Form::move(Twips l, Twips t) {
    // Both values are stored before the single report, so the platform is not shown a half-moved
    // window, as it would be with setLeft() followed by setTop().
    use();
    state_.design.left = l;
    state_.design.top = t;
    stateChanged();
}

void Form::move(Twips l, Twips t, Twips w, Twips h) {
    use();
    state_.design.left = l;
    state_.design.top = t;
    state_.design.width = w;
    state_.design.height = h;
    stateChanged();
}

bool Form::visible() {
    use();
    return state_.visible;
}

void Form::show() {
    use();
    // Checked again after use(), which loads nothing in an ended program and whose Load handler
    // may itself have ended it.
    if (app_.ended()) return;
    if (!state_.visible) {
        state_.visible = true;
        stateChanged();
    }
    app_.platform().raise(*this);
    if (app_.activeForm() != this) {
        // The window is recorded as active before Activate runs, so a show() from inside that
        // handler does not raise Activate a second time.
        app_.setActiveForm(this);
        if (Activate) Activate();
    }
}

void Form::hide() {
    use();
    if (state_.visible) {
        state_.visible = false;
        stateChanged();
    }
    // No other window is made active in its place. The window stays loaded with its values, and a
    // later show() raises Activate again.
    if (app_.activeForm() == this) app_.setActiveForm(nullptr);
}

void Form::refresh() {
    use();
    app_.platform().refresh(*this);
}

bool Form::enabled() {
    use();
    return state_.enabled;
}

void Form::setEnabled(bool v) {
    use();
    if (state_.enabled == v) return;
    state_.enabled = v;
    stateChanged();
}

int Form::mousePointer() {
    use();
    return state_.mousePointer;
}

void Form::setMousePointer(int pointer) {
    use();
    if (state_.mousePointer == pointer) return;
    state_.mousePointer = pointer;
    stateChanged();
}

bool Form::topmost() {
    use();
    return state_.topmost;
}

void Form::setTopmost(bool v) {
    use();
    if (state_.topmost == v) return;
    state_.topmost = v;
    stateChanged();
}

long Form::hWnd() {
    use();
    // A number derived from the object's address, not a handle of the window system. The mask
    // keeps 31 bits, so it is non-negative even where long has 32 bits; it stays the same across
    // unloads and loads.
    return static_cast<long>(reinterpret_cast<std::uintptr_t>(this) & 0x7FFFFFFF);
}

Control* Form::activeControl() {
    use();
    return focused_;
}

Control* Form::defaultButton() {
    use();
    return default_;
}

Control* Form::cancelButton() {
    use();
    return cancel_;
}

void Form::setDefaultButton(Control* button) {
    use();
    if (default_ == button) return;
    Control* old = default_;
    // Changed before either button is reported, so a platform that asks which button is the
    // default while repainting gets the new one. Null leaves the window without a default button.
    default_ = button;
    if (old != nullptr) app_.platform().controlChanged(*old);
    if (button != nullptr) app_.platform().controlChanged(*button);
}

void Form::focusTo(Control* c) {
    if (c == focused_) return;
    Control* old = focused_;
    // The new focus is stored before the handlers run, so LostFocus already sees the control that
    // takes over. Null takes the focus from every control.
    focused_ = c;
    if (old != nullptr && old->LostFocus) old->LostFocus();
    if (c != nullptr && c->GotFocus) c->GotFocus();
    app_.platform().focusChanged(*this, c);
}

void Form::optionSelected(Control& option) {
    for (Control* c : controls_) {
        // A group is the set of option buttons with the same container. Those already off are left
        // alone, so setValue() runs only for a button that really changes.
        if (c == &option || c->kind() != Kind::SSOption || c->container() != option.container()) continue;
        if (c->state().value != 0) static_cast<SSOption*>(c)->setValue(false);
    }
}

void Form::popupMenu(MenuItem& menu, MenuItem* defaultItem) {
    use();
    menu.use();
    if (MenuItem* chosen = app_.popup(*this, menu, std::nullopt, defaultItem)) chosen->userChoose();
    // Comes after the chosen item's click, since that handler may have ended the program.
    app_.checkEnded();
}

void Form::popupMenu(MenuItem& menu, float x, float y, MenuItem* defaultItem) {
    use();
    menu.use();
    if (MenuItem* chosen = app_.popup(*this, menu, Point{x, y}, defaultItem)) chosen->userChoose();
    app_.checkEnded();
}

void Form::run(const std::function<void()>& action) {
    app_.dispatch([&] {
        // Tested inside the dispatched call, so the state at the moment the event runs decides.
        // Input for an unloaded or disabled window is dropped. The lambdas here and in the callers
        // capture by reference, so they rely on being run before dispatch returns.
        if (!state_.loaded || !state_.enabled) return;
        action();
    });
}

void Form::userMouseDown(int button, int shift, float x, float y) {
    run([&] {
        if (MouseDown) MouseDown(button, shift, x, y);
    });
}

void Form::userMouseUp(int button, int shift, float x, float y) {
    run([&] {
        if (MouseUp) MouseUp(button, shift, x, y);
    });
}

void Form::userMouseMove(int button, int shift, float x, float y) {
    run([&] {
        if (MouseMove) MouseMove(button, shift, x, y);
    });
}

void Form::userClick() {
    run([&] {
        if (Click) Click();
    });
}

void Form::userDblClick() {
    run([&] {
        if (DblClick) DblClick();
    });
}

void Form::userDrop(Control& source, float x, float y) {
    run([&] {
        if (DragDrop) DragDrop(source, x, y);
    });
}

// The keys as the design's platform takes them: the window's preview first, then the focused
// control. Enter presses a focused button or else the default button and Esc the cancel button,
// at the key's down stroke; Space presses a focused button only once the character has been
// through the preview, which may have moved the focus away. Text boxes, lists and combo boxes
// take their editing and arrow keys here, so both platforms edit alike.
void Form::userKey(int keyCode, int shift, int ascii) {
    run([&] {
        int key = keyCode;
        if (state_.design.keyPreview && KeyDown) KeyDown(key, shift);
        // Handlers get the key by reference: setting it to 0 swallows the keystroke, including the
        // character that would follow, and another value replaces the key for the steps below.
        if (key == 0) return;
        if (focused_ != nullptr && focused_->takesInput() && focused_->KeyDown) focused_->KeyDown(key, shift);
        if (key == 0) return;
        // A tab control with the focus shows the page beside the one shown, as a click on its tab does.
        if ((key == vbKeyLeft || key == vbKeyRight) && focused_ != nullptr && focused_->kind() == Kind::SSTab &&
            focused_->takesInput()) {
            auto& tabs = static_cast<SSTab&>(*focused_);
            const int page = tabs.tab() + (key == vbKeyRight ? 1 : -1);
            // With three pages, Right on page 2 asks for page 3 and Left on page 0 for page -1;
            // both are refused. The key counts as used even then and does not reach KeyPress.
            if (page >= 0 && page < static_cast<int>(tabs.state().items.size())) tabs.setTab(page);
            return;
        }
        if (key == vbKeyReturn) {
            if (focused_ != nullptr && focused_->isButton() && focused_->takesInput()) {
                if (focused_->Click) focused_->Click();
                return;
            }
            if (default_ != nullptr && default_->takesInput()) {
                if (default_->Click) default_->Click();
                return;
            }
        }
        if (key == vbKeyEscape && cancel_ != nullptr && cancel_->takesInput()) {
            if (cancel_->Click) cancel_->Click();
            return;
        }
        if (focused_ != nullptr && focused_->takesInput() && controlKey(*focused_, key)) return;
        int a = ascii;
        if (a == 0) return;
        if (state_.design.keyPreview && KeyPress) KeyPress(a);
        if (a == 0) return;
        // Read only now, because any handler above may have moved the focus. If the control's own
        // KeyPress sets the character to 0, no branch below matches and nothing is typed.
        Control* target = focused_;
        if (target == nullptr || !target->takesInput()) return;
        if (target->KeyPress) target->KeyPress(a);
        if (a == vbKeySpace && key == vbKeySpace && target->isButton()) {
            if (target->Click) target->Click();
            return;
        }
        if (target->kind() != Kind::TextBox) return;
        auto& box = static_cast<TextBox&>(*target);
        if (a == vbKeyBack) {
            if (box.state().locked) return;
            // Without a selection, Backspace selects the character before the caret and then types
            // an empty text over it: a caret at 3 selects one character from 2. At 0 there is
            // nothing to select and nothing happens.
            if (box.selLength() == 0 && box.selStart() > 0) box.setSelection(box.selStart() - 1, 1);
            if (box.selLength() > 0) box.userType("");
        } else if (a >= 32) {
            box.userType(std::string(1, static_cast<char>(a)));
        }
    });
}

bool Form::controlKey(Control& c, int key) {
    switch (c.kind()) {
        case Kind::TextBox: {
            if (key != vbKeyDelete) return false;
            auto& box = static_cast<TextBox&>(c);
            // A locked box, or a caret at the end of the text, still reports Delete as taken, so
            // no KeyPress follows.
            if (box.state().locked) return true;
            const int size = static_cast<int>(box.state().caption.size());
            if (box.selLength() == 0 && box.selStart() < size) box.setSelection(box.selStart(), 1);
            if (box.selLength() > 0) box.userType("");
            return true;
        }
        case Kind::ListBox: {
            auto& list = static_cast<ListBox&>(c);
            // Up at index 0, or with nothing selected, changes nothing but is still taken. From
            // -1, Down asks for index 0.
            if (key == vbKeyUp && list.listIndexState() > 0) list.userSelect(list.listIndexState() - 1);
            if (key == vbKeyDown) list.userSelect(list.listIndexState() + 1);
            return key == vbKeyUp || key == vbKeyDown;
        }
        case Kind::ComboBox: {
            auto& combo = static_cast<ComboBox&>(c);
            const int index = combo.state().value;
            if (key == vbKeyUp && index > 0) combo.userChoose(index - 1);
            if (key == vbKeyDown) combo.userChoose(index + 1);
            return key == vbKeyUp || key == vbKeyDown;
        }
        default:
            return false;
    }
}

void Form::userActivate() {
    run([&] {
        // show() has already recorded the window as active, so the window manager's later notice
        // of the same activation does not raise Activate twice.
        if (!state_.visible || app_.activeForm() == this) return;
        app_.setActiveForm(this);
        if (Activate) Activate();
    });
}

void Form::userClose() {
    // Goes to dispatch directly instead of through run(), so a disabled window still gets the
    // request. Nothing is closed here: the CloseRequest handler decides, and without one the
    // window stays open.
    app_.dispatch([&] {
        if (!state_.loaded) return;
        if (CloseRequest) CloseRequest();
    });
}

}  // namespace forms
