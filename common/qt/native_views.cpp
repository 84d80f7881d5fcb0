/*
 * Shows editable text boxes, combo boxes and calendars with Qt's own widgets. makeNative() builds
 * the widget, connects the signals that carry the user's changes to the control and attaches a
 * NativeInput; updateNative() goes the other way and puts the control's state on the widget. The
 * two directions must not feed each other: caret changes are ignored while the platform is
 * applying state, and the combo box and calendar are filled with their signals blocked.
 * NativeInput tells the control of mouse and focus events first and then lets the widget handle
 * them as well.
 */
#include "common/qt/native_views.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <algorithm>

#include "common/qt/kinds.h"
#include "common/qt/looks.h"
#include "common/qt/qt_platform.h"

namespace qt {

using forms::Kind;

namespace {

bool inputOn(const forms::Control& c) { return c.form().state().enabled && c.takesInput(); }

QPalette colours(QWidget* w, const forms::Design& s, const QColor& back, const QColor& fore) {
    QPalette pal = w->palette();
    const QColor b = color(s.backColor, back);
    const QColor f = color(s.foreColor, fore);
    pal.setColor(QPalette::Base, b);
    pal.setColor(QPalette::Window, b);
    pal.setColor(QPalette::Text, f);
    pal.setColor(QPalette::WindowText, f);
    pal.setColor(QPalette::ButtonText, f);
    return pal;
}

}  // namespace

// Returns null for other kinds. The parent owns the widget, which does not show the control's
// values until updateNative() runs. The handlers hold references, so host and control must outlive
// it.
QWidget* makeNative(ViewHost& host, forms::Control& c, QWidget* parent) {
    QWidget* made = nullptr;
    switch (c.kind()) {
        case Kind::TextBox: {
            auto* edit = new QLineEdit(parent);
            // It fills itself, so the window need not redraw its picture beneath on every change.
            edit->setAutoFillBackground(true);
            edit->setContextMenuPolicy(Qt::NoContextMenu);
            edit->setDragEnabled(false);
            auto sync = [&host, &c, edit] {
                // updateNative() moves the caret too; writing that back could overwrite the
                // control's selection with a state halfway through the update.
                if (host.platform().applying()) return;
                auto& box = static_cast<forms::TextBox&>(c);
                const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
                const int length = edit->hasSelectedText() ? static_cast<int>(edit->selectedText().size()) : 0;
                // Both signals can fire for one move, so only a real difference is stored. With
                // "ell" selected in "hello", start is 1 and length 3; with nothing selected, they
                // are the caret and 0.
                if (start != box.selStart() || length != box.selLength()) box.setSelection(start, length);
            };
            // The caret and the selection are the layer's too: typing replaces what it holds.
            QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, sync);
            QObject::connect(edit, &QLineEdit::selectionChanged, edit, sync);
            made = edit;
            break;
        }
        case Kind::ComboBox: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(false);
            QObject::connect(combo, &QComboBox::activated, combo, [&c, combo](int index) {
                // The choice may lead to the combo box being deleted, so it is touched again only
                // through the guard. The update then shows what the control holds, even if it did
                // not take the choice.
                QPointer<QComboBox> guard(combo);
                static_cast<forms::ComboBox&>(c).userChoose(index);
                if (guard) updateNative(c, combo, false);
            });
            made = combo;
            break;
        }
        case Kind::MonthView: {
            auto* calendar = new QCalendarWidget(parent);
            calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
            calendar->setGridVisible(false);
            QObject::connect(calendar, &QCalendarWidget::clicked, calendar, [&c, calendar](QDate d) {
                // The calendar's date is the control's own value and raises no event, so the user's
                // choice is stored as one event of its own.
                const int v = d.year() * 10000 + d.month() * 100 + d.day();
                QPointer<QCalendarWidget> guard(calendar);
                // The test runs inside the dispatched call, against the state at that moment. The
                // lambda borrows v by reference, so dispatch() has to run it before this handler
                // returns.
                c.form().app().dispatch([&] {
                    if (inputOn(c)) static_cast<forms::MonthView&>(c).setValue(v);
                });
                // Qt has already moved to the clicked date; if the control did not take it, this
                // brings the stored one back.
                if (guard) updateNative(c, calendar, false);
            });
            made = calendar;
            break;
        }
        default:
            return nullptr;
    }
    // Focus comes through the run time (a left press, Tab), never from Qt's own click focus.
    made->setFocusPolicy(focusPolicy(c.kind()));
    // The inner widgets could otherwise take the focus on a click; those that refuse it altogether
    // stay that way.
    for (QWidget* inner : made->findChildren<QWidget*>()) {
        if (inner->focusPolicy() != Qt::NoFocus) inner->setFocusPolicy(Qt::TabFocus);
    }
    // Comes after the inner widgets are there, as its constructor puts the filter on the ones it
    // finds. The widget is its parent and deletes it.
    new NativeInput(host, c, made);
    return made;
}

void updateNative(forms::Control& c, QWidget* w, bool coloursChanged) {
    const forms::Design& s = c.state();
    switch (c.kind()) {
        case Kind::TextBox: {
            auto* edit = qobject_cast<QLineEdit*>(w);
            // A locked text box is drawn by another view, so its widget is no line edit and is
            // left alone.
            if (edit == nullptr) break;
            auto& box = static_cast<forms::TextBox&>(c);
            if (coloursChanged) edit->setPalette(colours(edit, s, Qt::white, Qt::black));
            if (edit->hasFrame() != (s.borderStyle != 0)) edit->setFrame(s.borderStyle != 0);
            if (edit->textMargins() != QMargins()) edit->setTextMargins(0, 0, 0, 0);
            const Qt::Alignment align = horizontal(s.alignment) | Qt::AlignVCenter;
            if (edit->alignment() != align) edit->setAlignment(align);
            if (edit->isReadOnly() != s.locked) edit->setReadOnly(s.locked);
            const QString t = text(s.caption);
            // setText() moves the caret to the end and drops the selection, so it is skipped for
            // equal text, and the selection is set only afterwards.
            if (edit->text() != t) edit->setText(t);
            // selStart() and selLength() read without loading: the form is loaded while it has widgets.
            const int start = box.selStart(), length = box.selLength();
            if (length > 0) {
                edit->setSelection(start, length);
            } else if (edit->cursorPosition() != start || edit->hasSelectedText()) {
                // Also clears a selection the control no longer has, even when the caret already
                // stands at `start`.
                edit->setCursorPosition(start);
            }
            const Qt::CursorShape shape = s.locked ? Qt::ArrowCursor : Qt::IBeamCursor;
            if (s.mousePointer == 0 && w->cursor().shape() != shape) w->setCursor(shape);
            break;
        }
        case Kind::ComboBox: {
            auto* combo = static_cast<QComboBox*>(w);
            QSignalBlocker block(combo);
            bool same = combo->count() == static_cast<int>(s.items.size());
            for (int i = 0; same && i < combo->count(); ++i) same = combo->itemText(i) == text(s.items[static_cast<size_t>(i)]);
            if (!same) {
                combo->clear();
                for (const auto& i : s.items) combo->addItem(text(i));
            }
            // A value outside the list, such as 5 with three items, shows no choice.
            combo->setCurrentIndex(s.value >= 0 && s.value < combo->count() ? s.value : -1);
            break;
        }
        case Kind::MonthView: {
            auto* calendar = static_cast<QCalendarWidget*>(w);
            QSignalBlocker block(calendar);
            // Undoes the packing of year * 10000 + month * 100 + day: 20000315 gives 2000, 3 and
            // 15. A value that is no date, such as 0, leaves the calendar as it was.
            const QDate d(s.value / 10000, s.value / 100 % 100, s.value % 100);
            if (d.isValid()) {
                calendar->setSelectedDate(d);
                calendar->setCurrentPage(d.year(), d.month());
            }
            break;
        }
        default:
            break;
    }
}

// ---- input

NativeInput::NativeInput(ViewHost& host, forms::Control& control, QWidget* widget)
    : QObject(widget), host_(host), control_(control), own_(widget) {
    for (QWidget* w : widget->findChildren<QWidget*>()) {
        // Without tracking, Qt reports moves only while a button is held.
        w->setMouseTracking(true);
        w->setAcceptDrops(true);
        w->installEventFilter(this);
    }
    widget->setMouseTracking(true);
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

bool NativeInput::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr) return false;
    forms::Control& c = control_;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            // The control's own coordinates, whichever inner widget took the event.
            const QPoint at = w->mapTo(own_, e->position().toPoint());
            const MouseInput m = mouseInput(*e, at);
            QPointer<QWidget> guard(w);
            if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
                const bool second = event->type() == QEvent::MouseButtonDblClick;
                if (second) {
                    // Qt sends a double-click in place of the second press, so the control hears
                    // of this press only here.
                    c.userSecondPress(m.button, m.shift, m.x, m.y);
                } else {
                    c.userPress(m.button, m.shift, m.x, m.y);
                }
                // The widget goes on with its own handling (caret, drop-down, date).
                return false;
            }
            if (event->type() == QEvent::MouseButtonRelease) {
                // Qt keeps sending a held button's events to the widget that was pressed, so the
                // release can come from outside it; the last argument tells which.
                c.userRelease(m.button, m.shift, m.x, m.y, own_->rect().contains(at));
                return false;
            }
            c.userMouseMove(m.buttons, m.shift, m.x, m.y);
            return false;
        }
        case QEvent::Enter:
            // Inner widgets have their own Enter and Leave; counting only the outer one's makes a
            // move across the calendar's parts a single visit.
            if (w == own_) c.userEnter();
            return false;
        case QEvent::Leave:
            if (w == own_) c.userLeave();
            return false;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* e = static_cast<QDragMoveEvent*>(event);
            if (host_.dragSource(e->mimeData()) == nullptr) return false;
            e->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(event);
            forms::Control* source = host_.dragSource(e->mimeData());
            if (source == nullptr) return false;
            e->acceptProposedAction();
            const QPoint at = w->mapTo(own_, e->position().toPoint());
            // At 15 twips a pixel, a drop at (10, 4) arrives as (150, 60).
            c.userDrop(*source, static_cast<float>(twips(at.x())), static_cast<float>(twips(at.y())));
            return true;
        }
        case QEvent::FocusIn:
            if (!host_.platform().applying() && userFocusReason(static_cast<QFocusEvent*>(event)->reason())) c.userFocus();
            return false;
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
    }
}

}  // namespace qt
