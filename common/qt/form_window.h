// The real window of one loaded form: a top-level widget whose client area draws the form's
// background and picture and holds one widget per control, in declaration order (later on top).
#pragma once

#include <string>

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "common/forms/forms.h"

class QMimeData;
class QMouseEvent;

namespace qt {

class QtPlatform;

class FormWindow : public QWidget {
public:
    FormWindow(QtPlatform& platform, forms::Form& form);
    ~FormWindow() override;

    forms::Form& form() const { return form_; }
    QtPlatform& platform() const { return platform_; }
    QWidget* client() const { return client_; }

    // The form's state: title, icon, place, size, stacking, pointer, visibility.
    void apply();
    void controlChanged(forms::Control& control);
    void focusControl(forms::Control* control);
    QWidget* widgetOf(const forms::Control* control) const;
    // The control whose widget is `w` or holds it; null for the client area itself.
    forms::Control* controlOf(const QWidget* w) const;
    // A point of the client area in twips, on the screen in pixels.
    QPoint globalPoint(float x, float y) const;
    // The window follows the pointer until the button is released (no window manager move).
    void followPointer();
    // Repaints the widget with the next frame: timers may change a control hundreds of times a
    // second, the screen shows it at most once a frame.
    void repaintSoon(QWidget* w);
    bool mapPending() const { return syncPending_; }
    // A raise while the map is pending: mapped after the windows that wait with it.
    void mapLast();
    // What was last applied to a control's widget, so that unchanged looks are not applied again.
    struct Applied {
        bool valid = false;
        std::string toolTip;
        int pointer = 0;
        forms::Font font;
        forms::Color fore = 0;
        forms::Color back = 0;
    };
    Applied& applied(const QWidget* w) { return applied_[w]; }

    // Mouse input of a control's widget, as the run time's user calls.
    void deliverPress(forms::Control& c, const QWidget* w, const QMouseEvent* e);
    void deliverRelease(forms::Control& c, const QWidget* w, const QMouseEvent* e, bool click);
    void deliverMove(forms::Control& c, const QWidget* w, const QMouseEvent* e);
    // The drag of a panel with automatic dragging, and its drop on a control or the background.
    QMimeData* dragData(forms::Control& source) const;
    forms::Control* dragSource(const QMimeData* data) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    class Client;
    void build();
    void placeClient();
    void scheduleSync();
    bool nativeMouse(forms::Control& c, QWidget* w, QEvent* e);

    QtPlatform& platform_;
    forms::Form& form_;
    QWidget* client_ = nullptr;
    QHash<const forms::Control*, QWidget*> widgets_;
    QHash<const QWidget*, forms::Control*> controls_;
    bool afterDouble_ = false;  // a native widget's double-click release: no click of its own
    bool syncPending_ = false;  // mapping or unmapping waits for the end of the handler that asked for it
    int syncGeneration_ = 0;    // which of the scheduled syncs is the current one
    QList<QPointer<QWidget>> dirty_;  // widgets to repaint with the next frame
    QTimer frame_;
    QHash<const QWidget*, Applied> applied_;
    QElapsedTimer lastFrame_;  // when the last repaint was asked for
};

}  // namespace qt
