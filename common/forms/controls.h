// The control kinds the windows hold: intrinsic controls, 3-D controls and common controls.
// The layer's rules live here, not in each caller: a value set from code raises the control's
// click or change, an option button clears its group, a disabled control fires nothing.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "common/forms/control.h"

namespace forms {

class Label : public Control {
public:
    Label(Form& f, Design d) : Control(f, Kind::Label, std::move(d)) {}
};

class TextBox : public Control {
public:
    TextBox(Form& f, Design d) : Control(f, Kind::TextBox, std::move(d)) {}
    std::string text() { return caption(); }
    void setText(const std::string& t);  // raises Change when the text differs
    bool locked();
    int selStart();
    int selLength();
    void setSelection(int start, int length);
    void userType(const std::string& text);  // replaces the selection, as typing does; nothing when locked
    void reset() override;

private:
    int selStart_ = 0;
    int selLength_ = 0;
};

// A plain command button and the 3-D button share their behaviour.
class CommandButton : public Control {
public:
    CommandButton(Form& f, Design d) : Control(f, Kind::CommandButton, std::move(d)) {}
    bool isDefault();
    void setDefault(bool v);  // makes it its window's default button, any other an ordinary one
    void userClick() override;

protected:
    CommandButton(Form& f, Kind k, Design d) : Control(f, k, std::move(d)) {}
};

class SSCommand : public CommandButton {
public:
    SSCommand(Form& f, Design d) : CommandButton(f, Kind::SSCommand, std::move(d)) {}
};

class ListBox : public Control {
public:
    ListBox(Form& f, Design d) : Control(f, Kind::ListBox, std::move(d)) {}
    void addItem(const std::string& item);
    void removeItem(int index);  // Error on a position outside the list
    void clear();
    int listCount();
    std::string list(int index);
    bool selected(int index);  // with check boxes: the item's tick
    void setSelected(int index, bool v);
    int listIndex();
    void setListIndex(int index);
    // The rows as they stand, for the views; a removal at either end moves no other row.
    const std::deque<std::string>& rowsState() const { return items_; }
    const std::deque<bool>& ticksState() const { return ticks_; }
    // A copy of every row, for a caller that wants them whole: it costs the whole list, so the
    // views read rowsState() instead.
    std::vector<std::string> itemsCopy() const { return {items_.begin(), items_.end()}; }
    int listIndexState() const { return listIndex_; }
    void userSelect(int index);  // selects the item; in a check-box list it also toggles the tick
    void userToggle(int index);  // ticks or unticks the item, as a click on its check box does
    void reset() override;

private:
    void check(int index);
    std::deque<std::string> items_;
    std::deque<bool> ticks_;
    int listIndex_ = -1;
};

class ComboBox : public Control {
public:
    ComboBox(Form& f, Design d) : Control(f, Kind::ComboBox, std::move(d)) {}
    std::string text();
    int listIndex();
    void setListIndex(int index);
    int listCount();
    void userChoose(int index);  // an item chosen from the list: raises Click
};

class Image : public Control {
public:
    Image(Form& f, Design d) : Control(f, Kind::Image, std::move(d)) {}
};

class Line : public Control {
public:
    Line(Form& f, Design d) : Control(f, Kind::Line, std::move(d)) {}
};

class Timer : public Control {
public:
    Timer(Form& f, Design d) : Control(f, Kind::Timer, std::move(d)) {}
    int interval();
    void setInterval(int ms);
    // Whether the platform should tick it: loaded, enabled and a positive interval.
    bool runningState() const;
    std::function<void()> Tick;
    void userTick();  // the platform's clock: one tick, as one event

private:
    void timerChanged();
};

class MenuItem : public Control {
public:
    MenuItem(Form& f, Design d);
    bool checked();
    void setChecked(bool v);
    MenuItem* parentMenu() const { return static_cast<MenuItem*>(design_.container); }
    const std::vector<MenuItem*>& items() const { return items_; }
    bool isSeparator() const { return design_.caption == "-"; }
    void userChoose();  // chosen from an open popup: runs its click

private:
    std::vector<MenuItem*> items_;
};

class SSPanel : public Control {
public:
    SSPanel(Form& f, Design d) : Control(f, Kind::SSPanel, std::move(d)) {}
    int outerBevel();
    void setOuterBevel(int v);
    int pressedLook();
    void setPressedLook(int v);
    int secondLook();
    void setSecondLook(int v);
    bool on();
    void setOn(bool v);
    bool dragAuto() const { return design_.dragAuto; }
};

class SSCheck : public Control {
public:
    SSCheck(Form& f, Design d) : Control(f, Kind::SSCheck, std::move(d)) {}
    int value();
    bool checked() { return value() != 0; }
    void setValue(int v);  // raises Click on every change
    void setChecked(bool v) { setValue(v ? 1 : 0); }
    void userClick() override;  // toggles
};

class SSOption : public Control {
public:
    SSOption(Form& f, Design d) : Control(f, Kind::SSOption, std::move(d)) {}
    bool value();
    void setValue(bool v);  // true selects it, clears the others of its group and raises Click
    void userClick() override;
};

class SSFrame : public Control {
public:
    SSFrame(Form& f, Design d) : Control(f, Kind::SSFrame, std::move(d)) {}
    int mark();
    void setMark(int v);
};

class StatusBar : public Control {
public:
    StatusBar(Form& f, Design d) : Control(f, Kind::StatusBar, std::move(d)) {}
    std::string panelText() { return caption(); }
    void setPanelText(const std::string& t) { setCaption(t); }
};

class ProgressBar : public Control {
public:
    ProgressBar(Form& f, Design d) : Control(f, Kind::ProgressBar, std::move(d)) {}
    int value();
    void setValue(int v);
};

class FlatScrollBar : public Control {
public:
    FlatScrollBar(Form& f, Design d) : Control(f, Kind::FlatScrollBar, std::move(d)) {}
    int value();
    void setValue(int v);  // raises Change when the value differs
    int min();
    int max();
    int smallChange();
    int largeChange();
    bool vertical() const { return design_.style == 1; }
    void userArrow(int direction);  // -1 the lower arrow, +1 the upper: a step of SmallChange
    void userPage(int direction);   // a press on the track beside the thumb: a step of LargeChange
    void userSetValue(int v);  // an arrow, a track click or the thumb released: Change
    void userScroll(int v);    // the thumb dragged: Scroll, no Change
    void reset() override;

private:
    bool dragging_ = false;
    int dragFrom_ = 0;
};

class UpDown : public Control {
public:
    UpDown(Form& f, Design d) : Control(f, Kind::UpDown, std::move(d)) {}
    int value();
    void setValue(int v);  // raises Change when the value differs
    void userStep(int direction);  // +1 up, -1 down, by the increment, within the range
};

class MonthView : public Control {
public:
    MonthView(Form& f, Design d) : Control(f, Kind::MonthView, std::move(d)) {}
    // The date as year * 10000 + month * 100 + day.
    int value();
    void setValue(int yyyymmdd);
};

class SSTab : public Control {
public:
    SSTab(Form& f, Design d) : Control(f, Kind::SSTab, std::move(d)) {}
    int tab();
    void setTab(int page);  // raises TabClick with the page shown before, when the page changes
    std::function<void(int previousTab)> TabClick;
    void userSelectTab(int page);
};

class Gradient : public Control {
public:
    Gradient(Form& f, Design d) : Control(f, Kind::Gradient, std::move(d)) {}
};

class SysFact : public Control {
public:
    SysFact(Form& f, Design d) : Control(f, Kind::SysFact, std::move(d)) {}
    long long colourCount();  // the display's colour count
};

}  // namespace forms
