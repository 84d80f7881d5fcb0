// A window of the program: design values, load on first use, show and hide, stacking, focus,
// default and cancel buttons, popup menus, and the events of the window itself.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/forms/controls.h"

namespace forms {

class Program;

enum class StartUp { Manual = 0, CenterOwner = 1, CenterScreen = 2 };

struct FormDesign {
    std::string name;
    std::string caption;  // its title on the desktop, also where no title bar shows it
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;  // outer size, unless insideSize
    Twips height = 0;
    int borderStyle = 2;  // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog
    bool titleBar = true;  // false: no caption, no control box: no title bar at all
    bool controlBox = true;  // false: a title bar without a close button
    bool showInTaskbar = true;
    Color backColor = kDefaultColor;
    std::string picture;  // background picture, drawn unscaled from the top-left corner
    std::string icon;
    bool keyPreview = false;
    StartUp startUpPosition = StartUp::Manual;
    // Width and height are the inside (client) size, whatever border and title bar the window
    // gets around it, so that controls laid out to the edge show whole.
    bool insideSize = false;
};

// The state the platform shows: all the window's current values.
struct FormState {
    FormDesign design;
    bool loaded = false;
    bool visible = false;
    bool enabled = true;
    bool topmost = false;
    int mousePointer = vbDefault;
};

class Form {
public:
    Form(Program& app, FormDesign design);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Program& app() const { return app_; }
    const std::string& name() const { return state_.design.name; }
    const FormState& state() const { return state_; }
    bool isLoaded() const { return state_.loaded; }
    const std::vector<Control*>& controls() const { return controls_; }
    Control* focusState() const { return focused_; }

    // Every use of the window goes through use(): a use of a window that is not loaded loads it.
    void use();
    void unload();

    std::string caption();
    void setCaption(const std::string& c);
    Twips left();
    Twips top();
    Twips width();
    Twips height();
    void setLeft(Twips v);
    void setTop(Twips v);
    void setWidth(Twips v);
    void setHeight(Twips v);
    void move(Twips left, Twips top);
    void move(Twips left, Twips top, Twips width, Twips height);
    bool visible();
    void show();     // visible and active
    void hide();
    void refresh();  // repaint at once
    bool enabled();
    void setEnabled(bool v);
    int mousePointer();
    void setMousePointer(int pointer);
    bool topmost();
    void setTopmost(bool v);
    long hWnd();
    Control* activeControl();
    Control* defaultButton();
    Control* cancelButton();
    void setDefaultButton(Control* button);  // through CommandButton::setDefault

    // Modal: returns when the menu has closed; the chosen item's click has run by then.
    // Without a place the menu opens at the pointer; x and y are twips in this window.
    void popupMenu(MenuItem& menu, MenuItem* defaultItem = nullptr);
    void popupMenu(MenuItem& menu, float x, float y, MenuItem* defaultItem = nullptr);

    // Events of the window itself.
    std::function<void()> Load;
    std::function<void()> Activate;
    std::function<void()> Unload;
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void()> CloseRequest;  // the window manager asks to close it
    std::function<void(int button, int shift, float x, float y)> MouseDown;
    std::function<void(int button, int shift, float x, float y)> MouseMove;
    std::function<void(int button, int shift, float x, float y)> MouseUp;
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void(Control& source, float x, float y)> DragDrop;

    // The mouse gesture of the window or one of its controls (input.cpp): one at a time, as there
    // is one pointer. A press that became a window move delivers neither its release nor its click.
    struct Gesture {
        Control* control = nullptr;    // the control pressed
        bool onForm = false;           // or the window itself
        int button = 0;
        bool afterDouble = false;      // the release that ends a double-click clicks nothing
        bool moved = false;            // the window moved under the held button
        bool interrupted = false;      // a menu, box or drag opened by the press took the button
    };
    const Gesture& gestureState() const { return gesture_; }
    Gesture& gesture() { return gesture_; }
    void userPress(int button, int shift = 0, float x = 0, float y = 0);
    void userRelease(int button, int shift = 0, float x = 0, float y = 0, bool over = true);
    void userSecondPress(int button, int shift = 0, float x = 0, float y = 0);
    // The window manager (or the platform's own follow of the pointer) moved the window.
    void userMoved(Twips left, Twips top);

    // What a user does to the window itself.
    void userMouseDown(int button, int shift = 0, float x = 0, float y = 0);
    void userMouseUp(int button, int shift = 0, float x = 0, float y = 0);
    void userMouseMove(int button = 0, int shift = 0, float x = 0, float y = 0);
    void userClick();
    void userDblClick();
    void userDrop(Control& source, float x = 0, float y = 0);
    // A key: KeyDown, then Enter presses the default button and Esc the cancel button, else KeyPress.
    void userKey(int keyCode, int shift = 0, int ascii = 0);
    void userActivate();  // the window manager made it the active window
    void userClose();

    // The run time's own bookkeeping.
    void addControl(Control& c) { controls_.push_back(&c); }
    void focusTo(Control* c);
    void optionSelected(Control& option);  // clears the other option buttons of its group
    void stateChanged();                   // the platform shows the new state
    void unloadForEnd();                   // the program ends: closed without its unload handler

private:
    void run(const std::function<void()>& action);
    void placeAtLoad();  // the start-up position: centred on the owner or the screen
    bool controlKey(Control& c, int key);  // a focused control's own key; true when it took it

    Program& app_;
    FormDesign design_;
    FormState state_;
    std::vector<Control*> controls_;
    Control* focused_ = nullptr;
    Control* default_ = nullptr;
    Control* cancel_ = nullptr;
    Gesture gesture_;
};

}  // namespace forms
