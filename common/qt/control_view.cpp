/*
 * Makes a Qt widget for a control and keeps the two in step. makeWidget chooses a native widget or
 * a ControlView, which draws the control itself; updateWidget then carries the control's state to
 * the widget under a PlatformApplying guard, which the text box's selection sync and focusInEvent
 * check so that such changes are not taken for the user's. In a ControlView, held_, pressedPart_
 * and thumbGrab_ carry a press from mousePressEvent through moves and the repeat timer to the
 * release. Calls into the window or the control may destroy the view, so handlers that go on
 * afterwards check a QPointer first.
 */
#include "common/qt/control_view.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDrag>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>

#include "common/qt/form_window.h"
#include "common/qt/keys.h"
#include "common/qt/looks.h"
#include "common/qt/qt_platform.h"

namespace qt {

using forms::Kind;

namespace {

constexpr int kTabHeight = 23;  // pixels: the tab row of a tab control
constexpr int kCheckSize = 13;  // pixels: the box of a check box or option button

// updateWidget calls this only for a value other than 0. Values without a case of their own give
// the arrow.
QCursor pointer(const forms::Control& c) {
    const forms::Design& s = c.state();
    switch (s.mousePointer) {
        case 1: return Qt::ArrowCursor;
        case 2: return Qt::CrossCursor;
        case 3: return Qt::IBeamCursor;
        case 11: return Qt::WaitCursor;
        case 12: return Qt::ForbiddenCursor;
        case 13: return Qt::BusyCursor;
        case 15: return Qt::SizeAllCursor;
        case 99: {
            // The design's own pointer picture, with its hot spot in the top left corner; when the
            // picture cannot be loaded the arrow stands in.
            const QPixmap icon = pixmapFile(c.form().app().file(s.mouseIcon));
            if (!icon.isNull()) return QCursor(icon, 0, 0);
            return Qt::ArrowCursor;
        }
        default: return Qt::ArrowCursor;
    }
}

// Tooltips are the design's plain texts; escape anything Qt would take for markup.
QString plainTip(const std::string& tip) {
    const QString t = text(tip);
    // Only a text that Qt would take for markup is wrapped and escaped. The pre style keeps its
    // spaces and line breaks, which rich text would otherwise fold together.
    if (t.isEmpty() || !Qt::mightBeRichText(t)) return t;
    return "<p style='white-space:pre'>" + t.toHtmlEscaped() + "</p>";
}

Qt::Alignment horizontal(forms::Align a) {
    switch (a) {
        case forms::Align::Right: return Qt::AlignRight;
        case forms::Align::Center: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

// Text as the design's platform draws it on a disabled control: engraved grey.
void drawCaption(QPainter& p, const QRect& r, int flags, const QString& caption, const QColor& fore, bool enabled) {
    if (!enabled) {
        // The light copy goes first, one pixel down and right, and the grey one is drawn over it
        // at the true place; the other order would let the light copy cover the grey.
        p.setPen(buttonHighlight());
        p.drawText(r.translated(1, 1), flags, caption);
        p.setPen(buttonShadow());
    } else {
        p.setPen(fore);
    }
    p.drawText(r, flags, caption);
}

void triangle(QPainter& p, const QRect& r, int direction, bool enabled) {
    // direction: 0 up, 1 down, 2 left, 3 right
    const QPointF c = QRectF(r).center();
    // A quarter of the shorter side, but at least 2 so that the arrow stays visible on a small
    // button. A 16 by 16 button gives s = 4: a triangle 8 pixels across its base and 4 from base
    // to tip.
    const double s = std::max(2.0, std::min(r.width(), r.height()) / 4.0);
    QPolygonF t;
    switch (direction) {
        case 0: t << QPointF(c.x() - s, c.y() + s / 2) << QPointF(c.x() + s, c.y() + s / 2) << QPointF(c.x(), c.y() - s / 2); break;
        case 1: t << QPointF(c.x() - s, c.y() - s / 2) << QPointF(c.x() + s, c.y() - s / 2) << QPointF(c.x(), c.y() + s / 2); break;
        case 2: t << QPointF(c.x() + s / 2, c.y() - s) << QPointF(c.x() + s / 2, c.y() + s) << QPointF(c.x() - s / 2, c.y()); break;
        default: t << QPointF(c.x() - s / 2, c.y() - s) << QPointF(c.x() - s / 2, c.y() + s) << QPointF(c.x() + s / 2, c.y()); break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(enabled ? QColor(Qt::black) : buttonShadow());
    p.drawPolygon(t);
    // The brush is taken off again because callers go on to outline rectangles with the same
    // painter, and drawRect would fill them.
    p.setBrush(Qt::NoBrush);
}

// Both must agree: a disabled form shuts off the input of its controls whatever takesInput() says
// of the control alone.
bool inputOn(const forms::Control& c) { return c.form().state().enabled && c.takesInput(); }

// A row of a list: its tick box (in a list with check boxes) as the other check boxes draw it,
// then its text; the selected row in the highlight colours.
class ListRow : public QStyledItemDelegate {
public:
    // The delegate keeps a reference to the control and reads style and colour from it at each
    // paint, so the control must outlive the list widget that owns the delegate.
    ListRow(const forms::Control& list, QObject* parent) : QStyledItemDelegate(parent), list_(list) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        if (selected) p->fillRect(r, QColor(0, 0, 128));
        int x = r.left() + 2;
        // Style 1 is the list with check boxes. The tick is read from the item's check state,
        // which updateWidget copies from the control.
        if (list_.state().style == 1) {
            const QRect box(x, r.top() + (r.height() - kCheckSize) / 2, kCheckSize, kCheckSize);
            p->fillRect(box, Qt::white);
            wellEdge(*p, box);
            if (index.data(Qt::CheckStateRole).toInt() == Qt::Checked) {
                QPen tick(Qt::black, 2);
                tick.setCapStyle(Qt::SquareCap);
                p->setPen(tick);
                const QPoint o = box.topLeft();
                p->drawPolyline(QPolygon{{o + QPoint(3, 6), o + QPoint(5, 8), o + QPoint(9, 4)}});
            }
            // Moves the text past the box; without boxes it starts 2 pixels from the left edge.
            x = r.left() + listCheckZone();
        }
        p->setFont(option.font);
        p->setPen(selected ? QColor(Qt::white) : color(list_.state().foreColor, Qt::black));
        p->drawText(QRect(x, r.top(), r.right() - x, r.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        // Leaves a pixel above and below the tick box even when the font is small: a font 13
        // pixels high gives max(15, 14) = 15. The result does not depend on the row, which
        // setUniformItemSizes in makeWidget relies on.
        return {option.rect.width(), std::max(kCheckSize + 2, QFontMetrics(option.font).height() + 1)};
    }

private:
    const forms::Control& list_;
};

}  // namespace

// 2 pixels before the box, 13 for the box and 4 after it, so 19 in all. ListRow::paint places the
// box 2 pixels in and starts the text at this offset, so a change here has to be matched there.
int listCheckZone() { return 2 + kCheckSize + 4; }

bool showsOnScreen(const forms::Control& c) {
    if (!c.state().visible) return false;
    const forms::Control* box = c.container();
    // A control on a page shows only while the tab control has that page up: with tabPage 2 it is
    // hidden while the value is 0. A negative tabPage means it is on no page, and then its own
    // visible flag decides alone.
    if (c.state().tabPage >= 0 && box != nullptr && box->kind() == Kind::SSTab) return box->state().value == c.state().tabPage;
    return true;
}

bool hasDoubleClick(Kind k) {
    switch (k) {
        case Kind::Label: case Kind::TextBox: case Kind::ListBox: case Kind::ComboBox: case Kind::Image:
        case Kind::SSPanel:
            return true;
        default:
            return false;
    }
}

bool userFocusReason(Qt::FocusReason reason) {
    // Focus that Qt moves for another reason, such as a setFocus call or the window becoming
    // active, does not count as the user's choice.
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

// The form is asked for its focused control only once it is loaded; before that no control has the
// mark.
bool hasFocusMark(const forms::Control& c) { return c.form().isLoaded() && c.form().focusState() == &c; }

bool hasWidget(Kind k) { return k != Kind::Menu && k != Kind::Timer && k != Kind::SysFact; }

// ---- the native widgets

QWidget* makeWidget(FormWindow& window, forms::Control& c, QWidget* parent) {
    // The lambdas below hold the window and the control by reference, so both must outlive the
    // widget. Each connection has the widget as its context and ends with it.
    switch (c.kind()) {
        case Kind::TextBox: {
            // A locked box only shows its text: drawn, it costs a fraction of a line edit on
            // every change (the floating integers change many times a second).
            if (c.design().locked) return new ControlView(window, c, parent);
            // Which widget a text box gets is settled here, once, by the design's locked flag. The
            // flag in the running state is applied by updateWidget, which makes the line edit
            // read-only or editable.
            auto* edit = new QLineEdit(parent);
            // It fills itself, so the window need not redraw its picture beneath on every change.
            edit->setAutoFillBackground(true);
            edit->setContextMenuPolicy(Qt::NoContextMenu);
            edit->setDragEnabled(false);
            auto sync = [&window, &c, edit] {
                // updateWidget sets the text and the caret itself, and each of those emits these
                // signals; passing them on would overwrite the control's selection with
                // half-applied values.
                if (window.platform().applying()) return;
                auto& box = static_cast<forms::TextBox&>(c);
                // The caret may stand at either end of a selection, so the start is taken from the
                // selection when there is one. Marking characters 2 to 5 gives start 2 and length
                // 3 in whichever direction the user dragged.
                const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
                const int length = edit->hasSelectedText() ? static_cast<int>(edit->selectedText().size()) : 0;
                if (start != box.selStart() || length != box.selLength()) box.setSelection(start, length);
            };
            // The caret and the selection are the layer's too: typing replaces what it holds.
            QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, sync);
            // Both signals are needed: the caret can move with nothing selected, and the selection
            // can change by itself. Where one action emits both, the comparison in sync drops the
            // call that brings nothing new.
            QObject::connect(edit, &QLineEdit::selectionChanged, edit, sync);
            return edit;
        }
        case Kind::ListBox: {
            auto* list = new QListWidget(parent);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            list->setContextMenuPolicy(Qt::NoContextMenu);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // Every row has the same height: the view need not measure thousands of rows on each add.
            list->setUniformItemSizes(true);
            list->setItemDelegate(new ListRow(c, list));
            return list;
        }
        case Kind::ComboBox: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(false);
            // QComboBox emits activated for a choice by the user and not for setCurrentIndex, so
            // updateWidget cannot set this off.
            QObject::connect(combo, &QComboBox::activated, combo, [&window, &c, combo](int index) {
                static_cast<forms::ComboBox&>(c).userChoose(index);
                // The combo box is touched again only if the window still names it as this
                // control's widget, since the choice may have led to its removal. The update then
                // shows the control's own value, even if that is not the row the user picked.
                if (QWidget* w = window.widgetOf(&c); w == combo) updateWidget(window, c, combo);
            });
            return combo;
        }
        case Kind::MonthView: {
            auto* calendar = new QCalendarWidget(parent);
            calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
            calendar->setGridVisible(false);
            QObject::connect(calendar, &QCalendarWidget::clicked, calendar, [&window, &c, calendar](QDate d) {
                // The calendar's date is the control's own value and raises no event, so the user's
                // choice is stored as one event of its own.
                const int v = d.year() * 10000 + d.month() * 100 + d.day();
                // The date is packed into one number, year * 10000 + month * 100 + day, so month 3
                // and day 7 end in 0307; updateWidget takes it apart again. inputOn is asked
                // inside the dispatched function, when the value is about to be stored.
                c.form().app().dispatch([&] {
                    if (inputOn(c)) static_cast<forms::MonthView&>(c).setValue(v);
                });
                // Same check as for the combo box. When input was off nothing was stored, and the
                // update puts the calendar back on the control's date.
                if (QWidget* w = window.widgetOf(&c); w == calendar) updateWidget(window, c, calendar);
            });
            return calendar;
        }
        default:
            return new ControlView(window, c, parent);
    }
}

// Native widgets do not all paint with the same palette roles, so the background goes into both
// Base and Window and the text colour into all three text roles. The rest of the palette stays as
// the widget had it.
static QPalette colours(QWidget* w, const forms::Design& s, const QColor& back, const QColor& fore) {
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

void updateWidget(FormWindow& window, forms::Control& c, QWidget* w) {
    // The guard lasts to the end of the function, so every signal the setters below emit arrives
    // while applying() is in force.
    PlatformApplying guard(window.platform());
    const forms::Design& s = c.state();
    if (c.kind() == Kind::Line) {
        const int x1 = px(s.left), y1 = px(s.top), x2 = px(s.x2), y2 = px(s.y2);
        // A margin on every side, so that a thick line is not cut off and a level or upright one
        // still gets a widget with some area. A line from (10, 20) to (50, 20) of width 1 gets the
        // corners (9, 19) and (51, 21), 3 pixels high. The min and max allow the ends to come in
        // either order.
        const int pad = std::max(1, s.lineWidth);
        w->setGeometry(QRect(QPoint(std::min(x1, x2) - pad, std::min(y1, y2) - pad),
                             QPoint(std::max(x1, x2) + pad, std::max(y1, y2) + pad)));
    } else {
        w->setGeometry(px(s.left), px(s.top), std::max(0, px(s.width)), std::max(0, px(s.height)));
    }
    // Timers change captions many times a second: touch only what changed, so a tick costs one
    // repaint of one widget. What was applied last is kept beside the widget, so the comparisons
    // are of the run time's own values, without building Qt objects for them.
    FormWindow::Applied& applied = window.applied(w);
    // A record that is not yet valid has every property applied, whatever it holds; after that,
    // only the ones that differ.
    if (!applied.valid || applied.toolTip != s.toolTip) w->setToolTip(plainTip(s.toolTip));
    if (!applied.valid || applied.pointer != s.mousePointer) {
        // 0 means the design names no pointer, so the widget falls back to its parent's. An
        // editable text box gets its own shape further down.
        if (s.mousePointer != 0) {
            w->setCursor(pointer(c));
        } else {
            w->unsetCursor();
        }
    }
    const forms::Font& f = s.font;
    // A reference into the record, not a copy: the comparison has to come before applied.font is
    // overwritten below.
    const forms::Font& g = applied.font;
    if (!applied.valid || f.name != g.name || f.size != g.size || f.bold != g.bold || f.italic != g.italic ||
        f.underline != g.underline || f.weight != g.weight) {
        w->setFont(font(f));
    }
    // Worked out before the record takes the new colours, because the switch further down still
    // needs to know whether they changed.
    const bool coloursChanged = !applied.valid || applied.fore != s.foreColor || applied.back != s.backColor;
    applied.valid = true;
    applied.fore = s.foreColor;
    applied.back = s.backColor;
    applied.toolTip = s.toolTip;
    applied.pointer = s.mousePointer;
    applied.font = s.font;
    // What lies below gets the mouse where a control has no use for it: a line, and an image
    // without a mouse or click handler of its own (the music icon on the music button's face).
    const bool through = c.kind() == Kind::Line ||
                         (c.kind() == Kind::Image && !c.MouseDown && !c.MouseUp && !c.MouseMove && !c.Click &&
                          !c.DblClick && !c.DragDrop);
    // The handlers are looked at on every update, so an image that is given a Click handler while
    // running starts to take the mouse at its next update.
    if (w->testAttribute(Qt::WA_TransparentForMouseEvents) != through) w->setAttribute(Qt::WA_TransparentForMouseEvents, through);

    switch (c.kind()) {
        case Kind::TextBox: {
            auto* edit = qobject_cast<QLineEdit*>(w);
            if (edit == nullptr) break;  // a locked box, drawn by its view
            auto& box = static_cast<forms::TextBox&>(c);
            if (coloursChanged) edit->setPalette(colours(edit, s, Qt::white, Qt::black));
            if (edit->hasFrame() != (s.borderStyle != 0)) edit->setFrame(s.borderStyle != 0);
            if (edit->textMargins() != QMargins()) edit->setTextMargins(0, 0, 0, 0);
            const Qt::Alignment align = horizontal(s.alignment) | Qt::AlignVCenter;
            if (edit->alignment() != align) edit->setAlignment(align);
            if (edit->isReadOnly() != s.locked) edit->setReadOnly(s.locked);
            const QString t = text(s.caption);
            // setText moves the caret to the end and drops the selection, so it is called only for
            // a text that really differs, and before the caret is placed.
            if (edit->text() != t) edit->setText(t);
            // selStart() and selLength() read without loading: the form is loaded while it has widgets.
            const int start = box.selStart(), length = box.selLength();
            // With a selection, setSelection places the caret as well. Without one,
            // setCursorPosition also clears whatever selection the widget still shows.
            if (length > 0) {
                edit->setSelection(start, length);
            } else if (edit->cursorPosition() != start || edit->hasSelectedText()) {
                edit->setCursorPosition(start);
            }
            const Qt::CursorShape shape = s.locked ? Qt::ArrowCursor : Qt::IBeamCursor;
            // Only when the design names no pointer; otherwise this would replace the one set
            // above.
            if (s.mousePointer == 0 && w->cursor().shape() != shape) w->setCursor(shape);
            break;
        }
        case Kind::ListBox: {
            auto* list = static_cast<QListWidget*>(w);
            auto& lb = static_cast<forms::ListBox&>(c);
            if (coloursChanged) list->setPalette(colours(list, s, Qt::white, Qt::black));
            const auto& items = lb.itemsState();
            const auto& ticks = lb.ticksState();
            // The number of rows before any change. The loops below use it to tell rows that were
            // there from rows just added.
            const int had = list->count();
            const int want = static_cast<int>(items.size());
            // Every change of the list reaches us at once, one at a time: a longer list is an item
            // added at the end, so only the new item needs its text; a shorter one is a removal or a
            // clear, after which the texts are compared again. A long list stays cheap to add to.
            if (want < had) {
                while (list->count() > want) delete list->takeItem(list->count() - 1);
                // The surplus rows were cut from the end, so after a removal in the middle the
                // texts have to move up. Taking B out of A, B, C, D leaves the rows A, B, C, and
                // this loop rewrites the last two to C and D.
                for (int i = 0; i < want; ++i) {
                    QListWidgetItem* item = list->item(i);
                    const QString t = text(items[static_cast<size_t>(i)]);
                    if (item->text() != t) item->setText(t);
                }
            }
            for (int i = had; i < want; ++i) {
                auto* item = new QListWidgetItem(text(items[static_cast<size_t>(i)]), list);
                // The flags leave out ItemIsUserCheckable, so a click cannot toggle a tick in the
                // widget by itself; ticks change only through the control's state.
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
            if (s.style == 1) {
                // An added item brings only its own tick; any other change may have moved ticks.
                for (int i = want > had ? had : 0; i < want; ++i) {
                    QListWidgetItem* item = list->item(i);
                    const Qt::CheckState tick = ticks[static_cast<size_t>(i)] ? Qt::Checked : Qt::Unchecked;
                    // A new item has no check state stored, yet reads as unchecked. It is
                    // therefore set without comparing, so that the state is really there.
                    if (i >= had || item->checkState() != tick) item->setCheckState(tick);
                }
            }
            const int index = lb.listIndexState();
            if (index >= 0 && index < list->count()) {
                // The list scrolls only when the selected row changes. An update for some other
                // reason leaves it where the user scrolled it.
                if (list->currentRow() != index) {
                    list->setCurrentRow(index);
                    list->scrollToItem(list->item(index));
                }
            } else if (list->currentRow() != -1 || !list->selectedItems().isEmpty()) {
                // No row is chosen, or the index lies outside the list. The highlight and the
                // current row are separate in Qt, so both are cleared.
                list->clearSelection();
                list->setCurrentRow(-1);
            }
            break;
        }
        case Kind::ComboBox: {
            auto* combo = static_cast<QComboBox*>(w);
            // Clearing, filling and choosing below all change the current index; blocked, the
            // combo box tells nobody of these steps.
            QSignalBlocker block(combo);
            QStringList items;
            for (const auto& i : s.items) items << text(i);
            QStringList now;
            for (int i = 0; i < combo->count(); ++i) now << combo->itemText(i);
            // The rows are rebuilt only when a text, the order or the number differs. Rebuilding
            // resets the chosen row, which is why the index is set afterwards.
            if (now != items) {
                combo->clear();
                combo->addItems(items);
            }
            // A value outside the rows shows no choice: with three rows, 3 and -1 both give -1.
            combo->setCurrentIndex(s.value >= 0 && s.value < combo->count() ? s.value : -1);
            break;
        }
        case Kind::MonthView: {
            auto* calendar = static_cast<QCalendarWidget*>(w);
            QSignalBlocker block(calendar);
            // Undoes the packing of makeWidget: 0307 at the end becomes month 3 and day 7. A value
            // that is no date, such as 0, leaves the calendar as it stands.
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
    // A control that paints every pixel of itself spares the window from redrawing its background
    // picture beneath it on every tick.
    const bool opaque = ((c.kind() == Kind::Label || c.kind() == Kind::SSPanel) && !s.transparent) ||
                        c.kind() == Kind::SSCommand || c.kind() == Kind::CommandButton ||
                        c.kind() == Kind::StatusBar || c.kind() == Kind::FlatScrollBar ||
                        c.kind() == Kind::ProgressBar || c.kind() == Kind::Gradient || c.kind() == Kind::TextBox;
    // With this attribute Qt no longer prepares the ground beneath the widget. A kind belongs in
    // the list above only if its painting covers its whole rectangle, or stale pixels would show
    // through.
    if (w->testAttribute(Qt::WA_OpaquePaintEvent) != opaque) w->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    const bool shows = showsOnScreen(c);
    // isVisibleTo asks about the widget's own setting even while the window is still hidden.
    // isVisible would be false then, and each update would show the widget again.
    if (w->isVisibleTo(w->parentWidget()) != shows) w->setVisible(shows);
    window.repaintSoon(w);
}

// ---- the drawn controls

ControlView::ControlView(FormWindow& window, forms::Control& control, QWidget* parent)
    : QWidget(parent), window_(window), control_(control) {
    // Moves arrive even with no button down, so mouseMoveEvent can report the pointer passing over
    // the control.
    setMouseTracking(true);
    setAcceptDrops(true);
    setAttribute(Qt::WA_Hover, false);
    switch (control.kind()) {
        case Kind::CommandButton: case Kind::SSCommand: case Kind::SSCheck: case Kind::SSOption:
        case Kind::FlatScrollBar: case Kind::SSTab:
            // These kinds take the focus by Tab and by click. The others take none, so a click on
            // a label leaves the focus where it was.
            setFocusPolicy(Qt::StrongFocus);
            break;
        default:
            setFocusPolicy(Qt::NoFocus);
    }
    repeat_.setTimerType(Qt::PreciseTimer);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        // The press starts the timer with 400 ms; after the first timeout the steps follow every
        // 50 ms.
        repeat_.setInterval(50);
        // Like the platform's own arrows: the step repeats only while the pointer stays on the part.
        if (partAt(mapFromGlobal(QCursor::pos())) == pressedPart_) step(pressedPart_);
    });
}

void ControlView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    switch (control_.kind()) {
        case Kind::CommandButton: case Kind::SSCommand: paintButton(p); break;
        case Kind::SSPanel: paintPanel(p); break;
        case Kind::SSFrame: paintFrame(p); break;
        case Kind::SSCheck: paintCheck(p, false); break;
        case Kind::SSOption: paintCheck(p, true); break;
        case Kind::Label: paintLabel(p); break;
        case Kind::TextBox: paintTextBox(p); break;
        case Kind::Image: paintImage(p); break;
        case Kind::Line: paintLine(p); break;
        case Kind::StatusBar: paintStatusBar(p); break;
        case Kind::ProgressBar: paintProgress(p); break;
        case Kind::Gradient: paintGradient(p); break;
        case Kind::FlatScrollBar: paintScrollBar(p); break;
        case Kind::UpDown: paintUpDown(p); break;
        case Kind::SSTab: paintTab(p); break;
        default: break;
    }
}

void ControlView::paintButton(QPainter& p) {
    const forms::Design& s = control_.state();
    // Pressed means held with the pointer over the button at this moment. Dragging off the button
    // raises it without ending the hold, and dragging back presses it again.
    const bool down = held_ && rect().contains(mapFromGlobal(QCursor::pos()));
    p.fillRect(rect(), color(s.backColor, buttonFace()));
    QRect edge = rect();
    forms::Form& form = control_.form();
    if (form.isLoaded() && form.defaultButton() == &control_) {
        // The default button, the one Enter presses, has a heavier border.
        p.setPen(darkShadow());
        // The one pixel pen adds a pixel to the width and height given, so the outline is asked
        // for one smaller to stay inside the button.
        p.drawRect(edge.adjusted(0, 0, -1, -1));
        edge.adjust(1, 1, -1, -1);
    }
    buttonEdge(p, edge, down);
    // Two pixels are left for the edge. The shift when pressed moves picture and caption alike.
    const QRect face = edge.adjusted(2, 2, -2, -2).translated(down ? 1 : 0, down ? 1 : 0);
    const QPixmap pm = pixmap(control_.pictureState());
    if (!pm.isNull()) {
        QRect r(QPoint(0, 0), pm.size());
        r.moveCenter(face.center());
        p.drawPixmap(r, pm);
    }
    // A caption too long for one line wraps, as the design's buttons do.
    drawCaption(p, face, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, text(s.caption),
                color(s.foreColor, Qt::black), s.enabled);
    if (hasFocusMark(control_)) {
        QPen dots(Qt::black, 1, Qt::DotLine);
        p.setPen(dots);
        // Taken from edge and not from rect(), so on a default button the dots move inwards with
        // the heavier border.
        p.drawRect(edge.adjusted(3, 3, -4, -4));
    }
}

void ControlView::paintPanel(QPainter& p) {
    const auto& s = control_.state();
    const QPixmap pm = pixmap(control_.pictureState());
    if (!pm.isNull()) {
        // A picture is stretched over the whole panel and replaces the background colour. A
        // transparent panel without a picture paints no ground, so what lies beneath shows.
        p.drawPixmap(rect(), pm);
    } else if (!s.transparent) {
        p.fillRect(rect(), color(s.backColor, buttonFace()));
    }
    QRect e = rect();
    if (s.outerBevel != 0) {
        // Style 5 has a bevel 3 pixels wide, any other style but 0 one of 1 pixel. The rectangle
        // shrinks by the same amount, so that whatever follows is nested inside.
        const int width = s.outerBevel == 5 ? 3 : 1;
        bevel(p, e, true, width);
        e.adjust(width, width, -width, -width);
    }
    // Up to two more bevels, one within the other. Look 2 is drawn in the same sense as the outer
    // bevel, look 1 in the opposite one, and other values draw nothing and take no room. Outer
    // style 5 with looks 2 and 1 leaves the caption a rectangle 5 pixels in from each side.
    for (int look : {s.pressedLook, s.secondLook}) {
        if (look == 1 || look == 2) {
            bevel(p, e, look == 2, 1);
            e.adjust(1, 1, -1, -1);
        }
    }
    if (s.value != 0) {
        // The on flag: a lit edge inside the bevel, so a panel that switched something on shows it.
        p.setPen(QPen(QColor(0, 160, 0), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(e.adjusted(1, 1, -1, -1));
    }
    const bool pressed = s.pressedLook == 1;
    // Only pressedLook moves the caption; secondLook changes the edge alone.
    const QRect r = e.adjusted(3, 0, -3, 0).translated(pressed ? 1 : 0, pressed ? 1 : 0);
    drawCaption(p, r, horizontal(s.alignment) | Qt::AlignVCenter | Qt::TextSingleLine, text(s.caption),
                color(s.foreColor, Qt::black), s.enabled);
}

void ControlView::paintFrame(QPainter& p) {
    const auto& s = control_.state();
    const QString caption = text(s.caption);
    const QFontMetrics fm(font());
    const int th = caption.isEmpty() ? 0 : fm.height();
    if (s.backColor != forms::kDefaultColor) p.fillRect(rect(), color(s.backColor, buttonFace()));
    // The top line runs through the middle of the caption's height: with a font 14 pixels high the
    // frame starts at 7. Without a caption th is 0 and the frame fills the control.
    const QRect box = rect().adjusted(0, th / 2, 0, 0);
    // The & marks of the shortcut letters are not drawn, so they are not measured either. The 6
    // extra pixels leave 3 on each side of the text.
    const QRect label(8, 0, fm.horizontalAdvance(QString(caption).remove('&')) + 6, th);
    p.save();
    // Cutting the caption's rectangle out of the clip interrupts the groove there. The caption
    // needs no ground of its own, and what is beneath the frame stays visible behind it.
    if (th > 0) p.setClipRegion(QRegion(rect()) - QRegion(label));
    groove(p, box);
    if (s.value == 3) {
        // The frame's mark: a new set has arrived and the pointer has not touched the frame yet.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(198, 0, 0), 2));
        p.drawRoundedRect(QRectF(box).adjusted(2.5, 2.5, -3.5, -3.5), 3, 3);
    }
    // Ends the clip as well as the antialiasing; the caption goes exactly where the clip allowed
    // nothing.
    p.restore();
    if (th > 0) {
        drawCaption(p, label.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, caption,
                    color(s.foreColor, Qt::black), s.enabled);
    }
}

void ControlView::paintCheck(QPainter& p, bool round) {
    const auto& s = control_.state();
    if (s.backColor != forms::kDefaultColor) p.fillRect(rect(), color(s.backColor, buttonFace()));
    // Centred in the height: a control 21 pixels high has its box at 4.
    const QRect box(0, (height() - kCheckSize) / 2, kCheckSize, kCheckSize);
    const bool on = s.value != 0;
    const bool down = held_ && rect().contains(mapFromGlobal(QCursor::pos()));
    // The well turns grey while the box is pressed, and stays grey when it is disabled.
    const QColor well = (down || !s.enabled) ? buttonFace() : QColor(Qt::white);
    if (round) {
        p.setRenderHint(QPainter::Antialiasing);
        // Half a pixel in on each side, so that the one pixel pen falls on whole pixels and the
        // antialiased circle stays crisp.
        const QRectF c = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(well);
        p.drawEllipse(c);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(buttonShadow(), 1));
        // Qt counts in sixteenths of a degree from three o'clock, counter-clockwise. The shadow
        // spans 45 to 225 degrees, the upper left, and the highlight the other half, so the circle
        // looks sunken.
        p.drawArc(c, 45 * 16, 180 * 16);
        p.setPen(QPen(buttonHighlight(), 1));
        p.drawArc(c, 225 * 16, 180 * 16);
        p.setPen(QPen(darkShadow(), 1));
        p.drawArc(c.adjusted(1, 1, -1, -1), 45 * 16, 180 * 16);
        if (on) {
            p.setPen(Qt::NoPen);
            p.setBrush(s.enabled ? QColor(Qt::black) : buttonShadow());
            p.drawEllipse(QRectF(box).center(), 2.2, 2.2);
            p.setBrush(Qt::NoBrush);
        }
        p.setRenderHint(QPainter::Antialiasing, false);
    } else {
        p.fillRect(box, well);
        wellEdge(p, box);
        if (on) {
            QPen tick(s.enabled ? QColor(Qt::black) : buttonShadow(), 2);
            tick.setCapStyle(Qt::SquareCap);
            p.setPen(tick);
            const QPoint o = box.topLeft();
            p.drawPolyline(QPolygon{{o + QPoint(3, 6), o + QPoint(5, 8), o + QPoint(9, 4)}});
        }
    }
    const QRect r(kCheckSize + 4, 0, width() - kCheckSize - 4, height());
    drawCaption(p, r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, text(s.caption),
                color(s.foreColor, Qt::black), s.enabled);
    if (hasFocusMark(control_)) {
        const QFontMetrics fm(font());
        // The rectangle the caption really takes up, found with the same alignment, so the dots
        // surround the text and not the empty space after it.
        QRect f = fm.boundingRect(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text(s.caption));
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // The intersection keeps the right and bottom lines visible when the caption is wider than
        // the control; the -1 allows for the extra pixel of the pen.
        p.drawRect(f.adjusted(-1, 0, 1, 0).intersected(rect().adjusted(0, 0, -1, -1)));
    }
}

void ControlView::paintLabel(QPainter& p) {
    const auto& s = control_.state();
    // This fill covers every pixel of a label that is not transparent, which is what lets
    // updateWidget mark such a label as opaque.
    if (!s.transparent) p.fillRect(rect(), color(s.backColor, buttonFace()));
    QRect r = rect();
    if (s.borderStyle == 1) {
        p.setPen(darkShadow());
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    drawCaption(p, r, horizontal(s.alignment) | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic, text(s.caption),
                color(s.foreColor, Qt::black), s.enabled);
}

void ControlView::paintTextBox(QPainter& p) {
    const auto& s = control_.state();
    p.fillRect(rect(), color(s.backColor, Qt::white));
    QRect r = rect();
    if (s.borderStyle != 0) {
        bevel(p, r, false, 2);
        r.adjust(2, 2, -2, -2);
    }
    r.adjust(1, 0, -1, 0);
    const QString t = text(s.caption);
    const int flags = horizontal(s.alignment) | Qt::AlignVCenter | Qt::TextSingleLine;
    auto& box = static_cast<forms::TextBox&>(control_);
    const int start = box.selStart(), length = box.selLength();
    if (length > 0 && !t.isEmpty()) {
        // The selection, highlighted where the text stands.
        const QFontMetrics fm(font());
        // boundingRect gives the left end of the text as the alignment places it, so the highlight
        // is right for centred and right-aligned boxes too. For start 1 and length 2 in ABCDE it
        // runs from the advance of A to the advance of ABC.
        const QRect whole = fm.boundingRect(r, flags, t);
        const int from = whole.left() + fm.horizontalAdvance(t.left(start));
        const int to = whole.left() + fm.horizontalAdvance(t.left(start + length));
        p.fillRect(QRect(from, r.top(), to - from, r.height()), palette().color(QPalette::Highlight));
    }
    // The text is drawn last, over the highlight, and keeps its own colour inside the selection.
    p.setPen(color(s.foreColor, Qt::black));
    p.drawText(r, flags, t);
}

void ControlView::paintImage(QPainter& p) {
    const auto& s = control_.state();
    const QPixmap pm = pixmap(control_.pictureState());
    if (!pm.isNull()) {
        if (s.stretch) {
            // Scaled to the control's size, with smoothing. Otherwise the picture keeps its own
            // size from the top left corner and the widget's edge cuts off the rest.
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(rect(), pm);
        } else {
            p.drawPixmap(0, 0, pm);
        }
    }
    if (s.borderStyle == 1) {
        p.setPen(darkShadow());
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ControlView::paintLine(QPainter& p) {
    const auto& s = control_.state();
    // The ends are known in the parent's pixels, while the painter starts at the widget's corner,
    // which updateWidget put a margin away. For the line from (10, 20) with the widget at (9, 19),
    // it starts at (1, 1).
    const QPoint o = pos();
    QPen pen(color(s.foreColor, Qt::black), std::max(1, s.lineWidth));
    // A flat cap ends the line at its end points; other caps would lengthen a thick line by half
    // its width at each end.
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPoint(px(s.left), px(s.top)) - o, QPoint(px(s.x2), px(s.y2)) - o);
}

void ControlView::paintStatusBar(QPainter& p) {
    const auto& s = control_.state();
    p.fillRect(rect(), color(s.backColor, buttonFace()));
    // The top two pixels stay plain, as a gap between the bar and what is above it.
    const QRect panel = rect().adjusted(0, 2, 0, 0);
    bevel(p, panel, false, 1);
    // The last argument is fixed, so the text is never drawn engraved, whatever the enabled state.
    drawCaption(p, panel.adjusted(4, 1, -4, -1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                text(s.caption), color(s.foreColor, Qt::black), true);
}

void ControlView::paintProgress(QPainter& p) {
    const auto& s = control_.state();
    p.fillRect(rect(), color(s.backColor, buttonFace()));
    bevel(p, rect(), false, 1);
    const QRect in = rect().adjusted(2, 2, -2, -2);
    // An empty range would divide by zero below, and a bar too narrow for its border has nothing
    // to fill.
    if (s.max <= s.min || in.width() <= 0) return;
    // Multiplied in 64 bits, then divided: 200 pixels, range 0 to 100 and value 37 give 74 filled
    // pixels.
    const int filled = static_cast<int>(static_cast<long long>(in.width()) * (s.value - s.min) / (s.max - s.min));
    const int chunk = std::max(3, in.height() * 2 / 3);
    const QColor bar = color(s.foreColor, QColor(0, 0, 128));
    // Blocks with gaps of 2 pixels, the last one cut to the filled length. With 74 filled and
    // blocks of 10 they start at 0, 12, 24 and so on up to 72, and the last is only 2 wide.
    for (int x = 0; x < filled; x += chunk + 2) p.fillRect(in.left() + x, in.top(), std::min(chunk, filled - x), in.height(), bar);
}

void ControlView::paintGradient(QPainter& p) {
    const auto& s = control_.state();
    const QRectF r = rect();
    // Style 1 runs from top to bottom, any other from left to right, from the fore colour to the
    // back colour.
    QLinearGradient g = s.style == 1 ? QLinearGradient(r.topLeft(), r.bottomLeft()) : QLinearGradient(r.topLeft(), r.topRight());
    g.setColorAt(0, color(s.foreColor, Qt::black));
    g.setColorAt(1, color(s.backColor, Qt::white));
    p.fillRect(rect(), g);
}

// ---- scroll bars and up-down controls

namespace {

// A scroll bar along its length, in pixels: an arrow at each end, the track between them and the
// thumb in the track.
struct Track {
    bool vertical;
    int length;
    int arrow;
    int track;
    int thumb;
};

Track trackOf(const QWidget& w, const forms::Design& s) {
    const bool vertical = s.style == 1;
    const int thick = vertical ? w.width() : w.height();
    const int length = vertical ? w.height() : w.width();
    // Arrows are as long as the bar is thick, but never more than half its length. A horizontal
    // bar of 120 by 14 has arrows of 14, a track of 92 and a thumb of 14; one only 20 long has
    // arrows of 10 and no track.
    const int arrow = std::min(thick, length / 2);
    const int track = length - 2 * arrow;
    return {vertical, length, arrow, track, std::min(track, std::max(8, thick))};
}

}  // namespace

QRect ControlView::thumbRect() const {
    const auto& s = control_.state();
    const Track t = trackOf(*this, s);
    const int range = s.max - s.min;
    // In that 120 pixel bar the thumb has 78 pixels of room. With range 10 to 60 and value 35 it
    // starts at 14 + 78 * 25 / 50 = 53. The long long keeps a wide range from overflowing, and an
    // empty range sets the thumb at the track's start.
    const int at =
        t.arrow + (range > 0 ? static_cast<int>(static_cast<long long>(t.track - t.thumb) * (s.value - s.min) / range) : 0);
    return t.vertical ? QRect(0, at, width(), t.thumb) : QRect(at, 0, t.thumb, height());
}

ControlView::Part ControlView::partAt(QPoint p) const {
    if (!rect().contains(p)) return Part::None;
    // The upper half counts up. paintUpDown splits the height in the same way, so the button drawn
    // is the button hit.
    if (control_.kind() == Kind::UpDown) return p.y() < height() / 2 ? Part::More : Part::Less;
    const Track t = trackOf(*this, control_.state());
    const int along = t.vertical ? p.y() : p.x();
    // The arrows are tested before the thumb, so on a bar with no track left each press still hits
    // an arrow.
    if (along < t.arrow) return Part::Less;
    if (along >= t.length - t.arrow) return Part::More;
    const QRect thumb = thumbRect();
    if (along < (t.vertical ? thumb.top() : thumb.left())) return Part::LessPage;
    if (along > (t.vertical ? thumb.bottom() : thumb.right())) return Part::MorePage;
    return Part::Thumb;
}

int ControlView::valueAtThumb(QPoint p) const {
    const auto& s = control_.state();
    const Track t = trackOf(*this, s);
    const int room = t.track - t.thumb;
    // Without room the pointer's place says nothing about the value; returning here also avoids a
    // division by zero.
    if (room <= 0) return s.value;
    // The inverse of thumbRect. A thumb taken 4 pixels from its start and held at 57 gives 57 - 4
    // - 14 = 39, half of 78, so 10 + 25 = 35. Positions beyond the track are clamped to its ends.
    const int along = (t.vertical ? p.y() : p.x()) - thumbGrab_ - t.arrow;
    const double f = std::clamp(static_cast<double>(along) / room, 0.0, 1.0);
    return s.min + static_cast<int>(std::lround(f * (s.max - s.min)));
}

void ControlView::step(Part part) {
    // The control's call may end with this view destroyed, so update() is reached only through
    // this check.
    QPointer<ControlView> self(this);
    if (control_.kind() == Kind::UpDown) {
        static_cast<forms::UpDown&>(control_).userStep(part == Part::More ? +1 : -1);
    } else if (control_.kind() == Kind::FlatScrollBar) {
        auto& bar = static_cast<forms::FlatScrollBar&>(control_);
        const auto& s = control_.state();
        int v = s.value;
        switch (part) {
            case Part::Less: v -= s.smallChange; break;
            case Part::More: v += s.smallChange; break;
            case Part::LessPage: v -= s.largeChange; break;
            case Part::MorePage: v += s.largeChange; break;
            // The thumb and no part at all are not steps; they leave without touching the value.
            default: return;
        }
        bar.userSetValue(v);
    }
    if (self) update();
}

void ControlView::paintScrollBar(QPainter& p) {
    const auto& s = control_.state();
    const bool vertical = s.style == 1;
    const int thick = vertical ? width() : height();
    const int length = vertical ? height() : width();
    const int arrow = std::min(thick, length / 2);
    // The track: the classic dither of light and face, made once.
    static const QPixmap dither = [] {
        // A tile of two by two pixels, white on one diagonal and face colour on the other.
        // Repeated as a brush it gives the checker pattern in one fill; it is built at the first
        // paint and shared by all scroll bars.
        QPixmap d(2, 2);
        d.fill(buttonFace());
        QPainter dp(&d);
        dp.setPen(Qt::white);
        dp.drawPoint(0, 0);
        dp.drawPoint(1, 1);
        return d;
    }();
    p.fillRect(rect(), QBrush(dither));
    const bool on = s.enabled;
    // A part looks pressed only while the pointer is still on it, the same test the repeat timer
    // makes, so the look and the stepping stop together.
    auto pressed = [&](Part part) { return held_ && pressedPart_ == part && partAt(mapFromGlobal(QCursor::pos())) == part; };
    if (held_ && (pressedPart_ == Part::LessPage || pressedPart_ == Part::MorePage)) {
        const QRect t = thumbRect();
        // The stretch between the arrow and the thumb on the pressed side. With the thumb at 53 to
        // 66 in a bar of 120, it is 14 to 52 on one side and 67 to 105 on the other.
        QRect page = pressedPart_ == Part::LessPage
                         ? (vertical ? QRect(0, arrow, width(), t.top() - arrow) : QRect(arrow, 0, t.left() - arrow, height()))
                         : (vertical ? QRect(0, t.bottom() + 1, width(), length - arrow - t.bottom() - 1)
                                     : QRect(t.right() + 1, 0, length - arrow - t.right() - 1, height()));
        p.fillRect(page, QColor(0, 0, 0, 90));
    }
    const QRect less = vertical ? QRect(0, 0, width(), arrow) : QRect(0, 0, arrow, height());
    const QRect more = vertical ? QRect(0, height() - arrow, width(), arrow) : QRect(width() - arrow, 0, arrow, height());
    for (auto [r, part, dir] : {std::tuple{less, Part::Less, vertical ? 0 : 2}, std::tuple{more, Part::More, vertical ? 1 : 3}}) {
        p.fillRect(r, buttonFace());
        buttonEdge(p, r, pressed(part));
        triangle(p, r.translated(pressed(part) ? 1 : 0, pressed(part) ? 1 : 0), dir, on);
    }
    // A disabled bar, or one with nothing to scroll, shows its track without a thumb.
    if (on && s.max > s.min) {
        const QRect t = thumbRect();
        p.fillRect(t, buttonFace());
        buttonEdge(p, t, false);
    }
    if (hasFocusMark(control_)) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(thumbRect().adjusted(2, 2, -3, -3));
    }
}

void ControlView::paintUpDown(QPainter& p) {
    const bool on = control_.state().enabled;
    const QRect up(0, 0, width(), height() / 2);
    // Takes the odd pixel: a control 21 high has an upper button of 10 and a lower one of 11.
    const QRect down(0, height() / 2, width(), height() - height() / 2);
    for (auto [r, part, dir] : {std::tuple{up, Part::More, 0}, std::tuple{down, Part::Less, 1}}) {
        const bool in = held_ && pressedPart_ == part && partAt(mapFromGlobal(QCursor::pos())) == part;
        p.fillRect(r, buttonFace());
        buttonEdge(p, r, in);
        triangle(p, r.translated(in ? 1 : 0, in ? 1 : 0), dir, on);
    }
}

// ---- the tab control

int ControlView::tabAt(QPoint p) const {
    const auto& items = control_.state().items;
    if (items.empty() || p.y() < 0 || p.y() >= std::min(kTabHeight, height())) return -1;
    // At least 1, so that more tabs than pixels cannot cause a division by zero below. In a
    // control 100 wide with three tabs, each counts as 33, and x = 70 is in tab 2.
    const int w = std::max(1, width() / static_cast<int>(items.size()));
    const int i = p.x() / w;
    return i < static_cast<int>(items.size()) ? i : -1;
}

void ControlView::paintTab(QPainter& p) {
    const auto& s = control_.state();
    const int count = static_cast<int>(s.items.size());
    const int th = std::min(kTabHeight, height());
    // The page begins 2 pixels above the lower end of the tab row, at 21 for a row of 23, so the
    // tabs are drawn over its upper border.
    const QRect page(0, th - 2, width(), height() - th + 2);
    p.fillRect(page, color(s.backColor, buttonFace()));
    buttonEdge(p, page, false);
    // Only the page is drawn when there are no tabs; the width is divided by their number next.
    if (count == 0) return;
    const int w = width() / count;
    for (int i = 0; i < count; ++i) {
        const bool current = i == s.value;
        // The tabs behind start 2 pixels lower, so the current one stands out. The last tab takes
        // what the division left over: 100 pixels and three tabs give 33, 33 and 34.
        QRect r(i * w, current ? 0 : 2, (i == count - 1 ? width() - i * w : w), th - (current ? 0 : 2));
        if (current) r.adjust(0, 0, 0, 1);
        p.fillRect(r.adjusted(1, 1, -1, 0), color(s.backColor, buttonFace()));
        p.setPen(buttonHighlight());
        p.drawLine(r.left(), r.bottom(), r.left(), r.top() + 2);
        p.drawLine(r.left() + 2, r.top(), r.right() - 2, r.top());
        p.drawPoint(r.left() + 1, r.top() + 1);
        p.setPen(darkShadow());
        p.drawLine(r.right(), r.top() + 2, r.right(), r.bottom() - (current ? 1 : 0));
        p.drawPoint(r.right() - 1, r.top() + 1);
        p.setPen(buttonShadow());
        p.drawLine(r.right() - 1, r.top() + 2, r.right() - 1, r.bottom() - (current ? 1 : 0));
        if (current) {
            // Paints over the two border rows of the page below the current tab, so tab and page
            // run into one another.
            p.setPen(color(s.backColor, buttonFace()));
            p.drawLine(r.left() + 1, page.top(), r.right() - 2, page.top());
            p.drawLine(r.left() + 1, page.top() + 1, r.right() - 2, page.top() + 1);
        }
        // The page shown has its caption in bold, where the bold caption still fits its tab.
        QFont f = font();
        if (current) {
            QFont bold = f;
            bold.setBold(true);
            const QString caption = text(s.items[static_cast<size_t>(i)]);
            // The 6 pixels are the 3 left free on each side of the caption below. The & marks are
            // taken out because they are not drawn.
            if (QFontMetrics(bold).horizontalAdvance(QString(caption).remove('&')) <= r.width() - 6) f = bold;
        }
        // Set anew for each tab, as the one before may have left the bold font in the painter.
        p.setFont(f);
        drawCaption(p, r.adjusted(3, 1, -3, 0), Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine,
                    text(s.items[static_cast<size_t>(i)]), color(s.foreColor, Qt::black), s.enabled);
        if (current && hasFocusMark(control_)) {
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawRect(r.adjusted(4, 4, -5, -3));
        }
    }
}

// ---- input

void ControlView::startDrag() {
    const QPixmap icon = pixmapFile(control_.form().app().file(control_.state().dragIcon));
    auto* drag = new QDrag(this);
    // The data comes from the window, whose dragSource finds the control again from it when the
    // drag reaches a target. The QDrag takes ownership of the data.
    drag->setMimeData(window_.dragData(control_));
    if (!icon.isNull()) {
        drag->setPixmap(icon);
        // The pointer holds the picture by its middle: (16, 16) for one of 32 by 32.
        drag->setHotSpot(QPoint(icon.width() / 2, icon.height() / 2));
    }
    // exec returns only when the drag is over, and other events run meanwhile, so nothing of this
    // view is used after it.
    drag->exec(Qt::MoveAction);
}

void ControlView::mousePressEvent(QMouseEvent* e) {
    const Kind kind = control_.kind();
    // A panel with automatic dragging starts a drag on a left press; the press itself is not delivered.
    if (kind == Kind::SSPanel && static_cast<forms::SSPanel&>(control_).dragAuto() && e->button() == Qt::LeftButton) {
        if (inputOn(control_)) startDrag();
        return;
    }
    // A fresh press starts an ordinary click again; only mouseDoubleClickEvent sets this flag.
    afterDouble_ = false;
    const bool left = e->button() == Qt::LeftButton;
    if (left && inputOn(control_)) {
        held_ = true;
        pressedPart_ = (kind == Kind::FlatScrollBar || kind == Kind::UpDown) ? partAt(e->position().toPoint()) : Part::None;
        if (pressedPart_ == Part::Thumb) {
            const QRect t = thumbRect();
            // How far into the thumb it was taken, which valueAtThumb subtracts again: a thumb
            // starting at 53 and pressed at 57 gives 4.
            thumbGrab_ = control_.state().style == 1 ? e->position().toPoint().y() - t.top() : e->position().toPoint().x() - t.left();
        }
    }
    QPointer<ControlView> self(this);
    // Copied before the press is delivered, because a release handled inside that call resets
    // pressedPart_.
    const Part part = pressedPart_;
    window_.deliverPress(control_, this, e);
    if (!self) return;
    // held_ is read again after the delivery: if the release has already come, neither a step nor
    // a change of tab follows.
    if (left && held_) {
        if (part != Part::None && part != Part::Thumb) {
            step(part);
            if (!self) return;
            // One step is made at once, and the repeat begins after 400 ms, so a short click moves
            // the value by a single step.
            repeat_.start(400);
        } else if (kind == Kind::SSTab) {
            const int tab = tabAt(e->position().toPoint());
            if (tab >= 0) static_cast<forms::SSTab&>(control_).userSelectTab(tab);
            if (!self) return;
        }
    }
    // A modal menu or a window drag inside the press took the release: nothing is held any more.
    if (!(QGuiApplication::mouseButtons() & e->button())) {
        // Without this reset held_ would stay set with no release to come, and the timer would go
        // on stepping.
        held_ = false;
        pressedPart_ = Part::None;
        repeat_.stop();
    }
    update();
}

void ControlView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        // The timer, the hold and the part are all cleared before any call to the control, so code
        // run by the release finds the press finished.
        repeat_.stop();
        const bool wasHeld = held_;
        held_ = false;
        const Part part = pressedPart_;
        pressedPart_ = Part::None;
        if (wasHeld && part == Part::Thumb) {
            QPointer<ControlView> self(this);
            // Moves during the drag go to userScroll; the release gives the final value through
            // userSetValue.
            static_cast<forms::FlatScrollBar&>(control_).userSetValue(valueAtThumb(e->position().toPoint()));
            if (!self) return;
        }
    }
    const Kind kind = control_.kind();
    // Buttons and boxes click with the left button only, while other kinds such as labels and
    // images click with any.
    const bool pushes = control_.isButton() || kind == Kind::SSCheck || kind == Kind::SSOption;
    // A release outside the control is no click, and neither is the one that ends a double-click.
    // Scroll bars, up-down controls and tabs never give one: they act on the press.
    const bool clicks = !afterDouble_ && rect().contains(e->position().toPoint()) &&
                        (!pushes || e->button() == Qt::LeftButton) && kind != Kind::FlatScrollBar &&
                        kind != Kind::UpDown && kind != Kind::SSTab;
    afterDouble_ = false;
    QPointer<ControlView> self(this);
    window_.deliverRelease(control_, this, e, clicks);
    if (self) update();
}

void ControlView::mouseDoubleClickEvent(QMouseEvent* e) {
    const bool dragPanel = control_.kind() == Kind::SSPanel && static_cast<forms::SSPanel&>(control_).dragAuto();
    // The second press of a double-click is a double-click event only where the kind has one;
    // buttons, boxes and bars take it as one more press.
    if (!hasDoubleClick(control_.kind()) || dragPanel || e->button() != Qt::LeftButton) {
        mousePressEvent(e);
        return;
    }
    // The order is press, release with a click, this event, and a second release; the flag keeps
    // that second release from counting as another click.
    afterDouble_ = true;
    held_ = inputOn(control_);
    QPointer<ControlView> self(this);
    control_.userDblClick();
    if (self) update();
}

void ControlView::mouseMoveEvent(QMouseEvent* e) {
    QPointer<ControlView> self(this);
    if (held_ && pressedPart_ == Part::Thumb) {
        // Each move sends the value for the pointer's present place, so the control follows the
        // drag before the release settles it.
        static_cast<forms::FlatScrollBar&>(control_).userScroll(valueAtThumb(e->position().toPoint()));
        if (!self) return;
    }
    window_.deliverMove(control_, this, e);
    // Repainted only during a hold, since it is then that the look depends on where the pointer
    // is.
    if (self && held_) update();
}

void ControlView::enterEvent(QEnterEvent*) {
    QPointer<ControlView> self(this);
    control_.userEnter();
    if (self && held_) update();
}

void ControlView::leaveEvent(QEvent*) {
    QPointer<ControlView> self(this);
    control_.userLeave();
    if (self && held_) update();
}

void ControlView::dragEnterEvent(QDragEnterEvent* e) {
    // Only a drag the window can trace back to one of its controls is taken; files or text from
    // elsewhere are refused.
    if (window_.dragSource(e->mimeData()) != nullptr) e->acceptProposedAction();
}

void ControlView::dragMoveEvent(QDragMoveEvent* e) {
    if (window_.dragSource(e->mimeData()) != nullptr) e->acceptProposedAction();
}

void ControlView::dropEvent(QDropEvent* e) {
    forms::Control* source = window_.dragSource(e->mimeData());
    if (source == nullptr) return;
    // Accepted before the control is told, so nothing of the event or the view is needed once
    // userDrop has returned.
    e->acceptProposedAction();
    control_.userDrop(*source, static_cast<float>(twips(e->position().x())), static_cast<float>(twips(e->position().y())));
}

void ControlView::focusInEvent(QFocusEvent* e) {
    QPointer<ControlView> self(this);
    // Focus set while the window applies state, or moved for a reason that is not the user's, is
    // repainted but not reported to the control.
    if (!window_.platform().applying() && userFocusReason(e->reason())) control_.userFocus();
    if (self) update();
}

// Repaints so that the focus mark can disappear.
void ControlView::focusOutEvent(QFocusEvent*) { update(); }

}  // namespace qt
