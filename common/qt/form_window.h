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
#include "common/qt/view.h"
#include "common/qt/views.h"

class QMimeData;

namespace qt {

class QtPlatform;

class FormWindow : public QWidget, public ViewHost {
public:
    FormWindow(QtPlatform& platform, forms::Form& form);
    ~FormWindow() override;

    forms::Form& form() const { return form_; }
    QtPlatform& platform() const override { return platform_; }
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
    // The window manager moves the window from a press at `from` (global pixels). The release
    // of that press tells the run time whether the window moved, before the release is delivered:
    // the window manager reports the new place only some time after.
    void systemMoveStarted(QPoint from);
    void systemMoveReleased(QPoint at);
    // Repaints the widget with the next frame: timers may change a control hundreds of times a
    // second, the screen shows it at most once a frame.
    void repaintSoon(QWidget* w) override;
    bool mapPending() const { return syncPending_; }
    // A raise while the map is pending: mapped after the windows that wait with it.
    void mapLast();
    // The drag of a panel with automatic dragging, and its drop on a control or the background.
    QMimeData* dragData(forms::Control& source) const override;
    forms::Control* dragSource(const QMimeData* data) const override;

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

    QtPlatform& platform_;
    forms::Form& form_;
    QWidget* client_ = nullptr;
    QHash<const forms::Control*, QWidget*> widgets_;
    QHash<const QWidget*, forms::Control*> controls_;
    QPointer<QWidget> marked_;  // the widget that shows the focus mark
    bool systemMove_ = false;
    QPoint moveFrom_;     // the pointer at the press that started the window manager's move
    QPoint windowFrom_;   // the window's place then
    bool syncPending_ = false;  // mapping or unmapping waits for the end of the handler that asked for it
    int syncGeneration_ = 0;    // which of the scheduled syncs is the current one
    QList<QPointer<QWidget>> dirty_;  // widgets to repaint with the next frame
    QTimer frame_;
    // Each control's widget with what it shows, so unchanged looks are not applied again; one
    // look-up per change of a control.
    struct Shown {
        QWidget* widget = nullptr;
        Applied applied;
    };
    QHash<const forms::Control*, Shown> shown_;
    QElapsedTimer lastFrame_;  // when the last repaint was asked for
};

}  // namespace qt
