// A control of a form: its design values, its current values and its events.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/forms/types.h"

namespace forms {

class Form;
class Control;

// What a press of a mouse button did: reached the control as MouseDown, started the drag of a
// panel with automatic dragging (the press itself is not delivered), or was refused (no input).
enum class Press { Delivered, StartsDrag, Refused };

enum class Kind {
    Label, TextBox, CommandButton, ListBox, ComboBox, Image, Line, Timer, Menu,
    SSCommand, SSPanel, SSCheck, SSOption, SSFrame,
    StatusBar, ProgressBar, FlatScrollBar, UpDown, MonthView, SSTab, Gradient, SysFact,
};

// Design values of a control, in the order of the design tables. Written with designated
// initializers, so the members below keep this order: name, caption, place, container, font,
// colours, tooltip, picture, tag, flags, values, then the kind's own settings.
struct Design {
    std::string name;
    std::string caption;  // caption, text of a text box, first panel of a status bar
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;
    Control* container = nullptr;  // frame, panel or tab control it sits in; its place is relative to it
    int tabPage = -1;              // page of the tab control it sits on
    Font font{};
    Color foreColor = kDefaultColor;
    Color backColor = kDefaultColor;
    std::string toolTip;
    std::string picture;  // file name in the program folder
    std::string tag;
    bool visible = true;
    bool enabled = true;  // a timer: running
    int value = 0;        // check state, option selected, scroll/up-down/progress value, frame mark, tab
    int min = 0;
    int max = 100;
    int smallChange = 1;
    int largeChange = 1;
    int interval = 0;     // timer interval in milliseconds
    Align alignment = Align::Left;
    int borderStyle = 0;  // 0 none, 1 single line
    int style = 0;        // list: 1 check boxes; combo: 2 drop-down list; scroll bar: 1 vertical
    bool isDefault = false;
    bool isCancel = false;
    bool locked = false;
    int maxLength = 0;    // 0: no limit
    bool dragAuto = false;
    std::string dragIcon;
    int outerBevel = 0;   // panel: outer bevel; 0 flat
    int pressedLook = 0;  // panel: 0 flat, 1 pressed, 2 raised
    int secondLook = 0;   // panel: a second look number of the same kind
    bool transparent = false;
    bool stretch = false;
    bool autoSize = false;
    int mousePointer = 0;
    std::string mouseIcon;
    std::vector<std::string> items;  // combo and list items, tab captions
    Twips x2 = 0;         // a line runs from left, top to x2, y2
    Twips y2 = 0;
    int lineWidth = 1;
};

// Base of every control. Each property access loads the form first (load on first use), so the
// rule holds by construction; state() reads without loading and is meant for the platform.
class Control {
public:
    Control(Form& form, Kind kind, Design design);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    Kind kind() const { return kind_; }
    const std::string& name() const { return design_.name; }
    const Design& design() const { return design_; }
    const Design& state() const { return state_; }
    const Picture& pictureState() const { return picture_; }
    Control* container() const { return design_.container; }
    bool isButton() const { return kind_ == Kind::CommandButton || kind_ == Kind::SSCommand; }

    std::string caption();
    void setCaption(const std::string& text);
    Twips left();
    Twips top();
    Twips width();
    Twips height();
    void setLeft(Twips v);
    void setTop(Twips v);
    void setWidth(Twips v);
    void setHeight(Twips v);
    void move(Twips left, Twips top, Twips width, Twips height);
    bool visible();
    void setVisible(bool v);
    bool enabled();
    void setEnabled(bool v);
    Color foreColor();
    void setForeColor(Color c);
    Color backColor();
    void setBackColor(Color c);
    std::string tag();
    void setTag(const std::string& t);
    std::string toolTip();
    void setToolTip(const std::string& t);
    int borderStyle();
    void setBorderStyle(int v);
    Picture picture();
    void setPicture(const Picture& p);
    void setFocus();
    void refresh();

    // Whether input reaches it: enabled and visible, and so is every container around it.
    bool takesInput() const;

    // Events, assigned once by the window to the handler that bears the design's name.
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int button, int shift, float x, float y)> MouseDown;
    std::function<void(int button, int shift, float x, float y)> MouseMove;
    std::function<void(int button, int shift, float x, float y)> MouseUp;
    std::function<void()> MouseEnter;
    std::function<void()> MouseLeave;
    std::function<void(Control& source, float x, float y)> DragDrop;
    std::function<void()> Change;
    std::function<void()> Scroll;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyAscii)> KeyPress;

    // A gesture of the mouse, as both platforms deliver it; the rules of which release clicks,
    // what the second press of a double-click is and who takes the focus live here (input.cpp).
    // `over`: the release happened over the control.
    Press userPress(int button, int shift = 0, float x = 0, float y = 0);
    void userRelease(int button, int shift = 0, float x = 0, float y = 0, bool over = true);
    Press userSecondPress(int button, int shift = 0, float x = 0, float y = 0);
    // Whether the control draws itself pressed: its gesture's left button is down.
    bool heldState() const;

    // Single events, one each; the gestures above are made of them.
    void userMouseDown(int button, int shift = 0, float x = 0, float y = 0);
    void userMouseUp(int button, int shift = 0, float x = 0, float y = 0);
    void userMouseMove(int button = 0, int shift = 0, float x = 0, float y = 0);
    virtual void userClick();
    void userDblClick();
    void userEnter();
    void userLeave();
    void userDrop(Control& source, float x = 0, float y = 0);
    void userFocus();

    // The run time's own steps, not the user's.
    virtual void reset();  // back to the design values, at load
    void use();            // load the form when it is not loaded

protected:
    void changed();  // the look changed: the platform repaints this control
    // The kind's one number (check state, mark, position, page...): read, and set with a
    // repaint; the setter tells whether the number changed, so the kind can raise its event.
    int number();
    bool setNumber(int v);
    void run(const std::function<void()>& action);  // one user event, through the dispatcher
    static void fire(const std::function<void()>& event) {
        if (event) event();
    }

    Form& form_;
    Kind kind_;
    Design design_;
    Design state_;
    Picture picture_;
};

}  // namespace forms
