#include "common/qt/native_views.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>

#include "common/qt/button_views.h"
#include "common/qt/kinds.h"
#include "common/qt/looks.h"
#include "common/qt/qt_platform.h"

namespace qt {

using forms::Kind;

namespace {

bool inputOn(const forms::Control& c) { return c.form().state().enabled && c.takesInput(); }

// A row of a list: its tick box (in a list with check boxes) as the other check boxes draw it,
// then its text; the selected row in the highlight colours.
class ListRow : public QStyledItemDelegate {
public:
    ListRow(const forms::Control& list, QObject* parent) : QStyledItemDelegate(parent), list_(list) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        if (selected) p->fillRect(r, QColor(0, 0, 128));
        int x = r.left() + 2;
        if (list_.state().style == 1) {
            const QRect box(x, r.top() + (r.height() - kCheckSize) / 2, kCheckSize, kCheckSize);
            p->fillRect(box, Qt::white);
            wellEdge(*p, box);
            if (index.data(Qt::CheckStateRole).toInt() == Qt::Checked) drawTick(*p, box, Qt::black);
            x = r.left() + listCheckZone();
        }
        p->setFont(option.font);
        p->setPen(selected ? QColor(Qt::white) : color(list_.state().foreColor, Qt::black));
        p->drawText(QRect(x, r.top(), r.right() - x, r.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), std::max(kCheckSize + 2, QFontMetrics(option.font).height() + 1)};
    }

private:
    const forms::Control& list_;
};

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

QListWidgetItem* newRow(const std::string& t, bool ticks, bool ticked) {
    auto* item = new QListWidgetItem(text(t));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (ticks) item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    return item;
}

constexpr const char* kSerial = "pickoryRowSerial";

// The rows follow the list change by change: an added row is appended, a removed row taken out by
// its index, a tick set on its row; only a clear or a reload builds them all again. So an add
// costs the same in a list of a hundred rows as in one of a hundred thousand.
void updateList(forms::ListBox& lb, QListWidget* list) {
    const auto& items = lb.itemsState();
    const auto& ticks = lb.ticksState();
    const bool withTicks = lb.state().style == 1;
    const forms::ListBox::RowChange& change = lb.rowChangeState();
    const QVariant seen = list->property(kSerial);
    const unsigned long last = seen.isValid() ? seen.toULongLong() : 0;
    if (!seen.isValid() || change.serial != last) {
        const bool one = seen.isValid() && change.serial == last + 1;
        const int want = static_cast<int>(items.size());
        if (one && change.what == forms::ListBox::RowChange::Added && list->count() + 1 == want) {
            list->addItem(newRow(items.back(), withTicks, ticks.back()));
        } else if (one && change.what == forms::ListBox::RowChange::Removed && list->count() == want + 1) {
            delete list->takeItem(change.row);
        } else if (one && change.what == forms::ListBox::RowChange::Tick && list->count() == want) {
            list->item(change.row)->setCheckState(ticks[static_cast<size_t>(change.row)] ? Qt::Checked : Qt::Unchecked);
        } else {
            list->clear();
            for (int i = 0; i < want; ++i) list->addItem(newRow(items[static_cast<size_t>(i)], withTicks, ticks[static_cast<size_t>(i)]));
        }
        list->setProperty(kSerial, QVariant::fromValue<qulonglong>(change.serial));
    }
    const int index = lb.listIndexState();
    if (index >= 0 && index < list->count()) {
        // A new list's current row is its first without being selected: test the selection too.
        if (list->currentRow() != index || !list->item(index)->isSelected()) {
            list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
            list->scrollToItem(list->item(index));
        }
    } else if (list->currentRow() != -1 || !list->selectedItems().isEmpty()) {
        list->clearSelection();
        list->setCurrentRow(-1);
    }
}

}  // namespace

int listCheckZone() { return 2 + kCheckSize + 4; }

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
                if (host.platform().applying()) return;
                auto& box = static_cast<forms::TextBox&>(c);
                const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
                const int length = edit->hasSelectedText() ? static_cast<int>(edit->selectedText().size()) : 0;
                if (start != box.selStart() || length != box.selLength()) box.setSelection(start, length);
            };
            // The caret and the selection are the layer's too: typing replaces what it holds.
            QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, sync);
            QObject::connect(edit, &QLineEdit::selectionChanged, edit, sync);
            made = edit;
            break;
        }
        case Kind::ListBox: {
            auto* list = new QListWidget(parent);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            list->setContextMenuPolicy(Qt::NoContextMenu);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // Every row has the same height: the view need not measure thousands of rows on each add.
            list->setUniformItemSizes(true);
            list->setItemDelegate(new ListRow(c, list));
            made = list;
            break;
        }
        case Kind::ComboBox: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(false);
            QObject::connect(combo, &QComboBox::activated, combo, [&c, combo](int index) {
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
                c.form().app().dispatch([&] {
                    if (inputOn(c)) static_cast<forms::MonthView&>(c).setValue(v);
                });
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
    for (QWidget* inner : made->findChildren<QWidget*>()) {
        if (inner->focusPolicy() != Qt::NoFocus) inner->setFocusPolicy(Qt::TabFocus);
    }
    new NativeInput(host, c, made);
    return made;
}

void updateNative(forms::Control& c, QWidget* w, bool coloursChanged) {
    const forms::Design& s = c.state();
    switch (c.kind()) {
        case Kind::TextBox: {
            auto* edit = qobject_cast<QLineEdit*>(w);
            if (edit == nullptr) break;
            auto& box = static_cast<forms::TextBox&>(c);
            if (coloursChanged) edit->setPalette(colours(edit, s, Qt::white, Qt::black));
            if (edit->hasFrame() != (s.borderStyle != 0)) edit->setFrame(s.borderStyle != 0);
            if (edit->textMargins() != QMargins()) edit->setTextMargins(0, 0, 0, 0);
            const Qt::Alignment align = horizontal(s.alignment) | Qt::AlignVCenter;
            if (edit->alignment() != align) edit->setAlignment(align);
            if (edit->isReadOnly() != s.locked) edit->setReadOnly(s.locked);
            const QString t = text(s.caption);
            if (edit->text() != t) edit->setText(t);
            // selStart() and selLength() read without loading: the form is loaded while it has widgets.
            const int start = box.selStart(), length = box.selLength();
            if (length > 0) {
                edit->setSelection(start, length);
            } else if (edit->cursorPosition() != start || edit->hasSelectedText()) {
                edit->setCursorPosition(start);
            }
            const Qt::CursorShape shape = s.locked ? Qt::ArrowCursor : Qt::IBeamCursor;
            if (s.mousePointer == 0 && w->cursor().shape() != shape) w->setCursor(shape);
            break;
        }
        case Kind::ListBox: {
            auto* list = static_cast<QListWidget*>(w);
            if (coloursChanged) list->setPalette(colours(list, s, Qt::white, Qt::black));
            updateList(static_cast<forms::ListBox&>(c), list);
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
            combo->setCurrentIndex(s.value >= 0 && s.value < combo->count() ? s.value : -1);
            break;
        }
        case Kind::MonthView: {
            auto* calendar = static_cast<QCalendarWidget*>(w);
            QSignalBlocker block(calendar);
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
    auto* list = c.kind() == Kind::ListBox ? qobject_cast<QListWidget*>(own_) : nullptr;
    const bool listArea = list != nullptr && w == list->viewport();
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
                const forms::Press r = second ? c.userSecondPress(m.button, m.shift, m.x, m.y) : c.userPress(m.button, m.shift, m.x, m.y);
                if (listArea && guard && !second && r == forms::Press::Delivered && e->button() == Qt::LeftButton) {
                    // A list's click is its own: on a check box it ticks, on the text it selects.
                    const QPoint inView = e->position().toPoint();
                    const QModelIndex index = list->indexAt(inView);
                    if (index.isValid()) {
                        auto& lb = static_cast<forms::ListBox&>(c);
                        const QRect item = list->visualRect(index);
                        if (c.state().style == 1 && inView.x() - item.left() < listCheckZone()) {
                            lb.userToggle(index.row());
                        } else {
                            lb.userSelect(index.row());
                        }
                    }
                }
                // Outside a list the widget goes on with its own handling (caret, drop-down, date).
                return listArea;
            }
            if (event->type() == QEvent::MouseButtonRelease) {
                c.userRelease(m.button, m.shift, m.x, m.y, own_->rect().contains(at));
                return listArea;
            }
            c.userMouseMove(m.buttons, m.shift, m.x, m.y);
            return listArea;
        }
        case QEvent::Enter:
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
