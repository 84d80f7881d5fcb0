// The floor the program's window costs are measured against: the least a Qt 6 Widgets program
// showing the same kind of window can cost. A frameless, topmost window of the main window's size
// holding 40 labels, driven by the main window's own timers, each tick setting one label.
//
//   bare_window idle     the three timers that run from the start (150, 100 and 220 ms), each
//                        label set at its tick; the narrow window
//   bare_window timers   the six timers that run with every option of the main window on, the
//                        counting one at its fastest (2 ms), all precise; the changed labels are
//                        repainted at most once per 16 ms frame; the wide window
//
// It runs until it is ended. Its title is "Floor", so that it is never taken for the program.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The main window's size in pixels at 96 DPI (15 twips a pixel): 4680 or 6825 by 4500 twips.
constexpr int kNarrowWidth = 312;
constexpr int kWideWidth = 455;
constexpr int kHeight = 300;
constexpr int kLabels = 40;
constexpr int kFrameMs = 16;

struct TimerSpec {
    int interval;  // ms, as the main window's design gives it
    int label;     // the label its tick sets
};

// Timer1 and Timer2 (the floating integers), Timer6 (the idle letters).
constexpr std::array<TimerSpec, 3> kStartTimers{{{150, 0}, {100, 1}, {220, 2}}};
// The same three, then Timer3 (the lucky number), Timer4 at 256-bit (the counting integer) and
// Timer9 ("Use Kelv ", the progress bar).
constexpr std::array<TimerSpec, 6> kAllTimers{{{150, 0}, {100, 1}, {220, 2}, {40, 3}, {2, 4}, {50, 5}}};

class BareWindow : public QWidget {
public:
    BareWindow(bool wide, bool framed) : framed_(framed) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setWindowTitle("Floor");
        setFixedSize(wide ? kWideWidth : kNarrowWidth, kHeight);
        const int columns = 5, rows = kLabels / columns;
        const int w = width() / columns, h = height() / rows;
        for (int n = 0; n < kLabels; ++n) {
            auto* label = new QLabel(QString::number(n), this);
            label->setGeometry((n % columns) * w, (n / columns) * h, w - 2, h - 2);
            labels_.push_back(label);
        }
        values_.assign(kLabels, 0);
        dirty_.assign(kLabels, false);
        frame_.setSingleShot(true);
        frame_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&frame_, &QTimer::timeout, this, [this] { flush(); });
        sinceFlush_.start();
    }

    void run(const TimerSpec* specs, std::size_t count, bool precise) {
        for (std::size_t n = 0; n < count; ++n) {
            auto* timer = new QTimer(this);
            if (precise) timer->setTimerType(Qt::PreciseTimer);
            const int label = specs[n].label;
            QObject::connect(timer, &QTimer::timeout, this, [this, label] { tick(label); });
            timer->start(specs[n].interval);
        }
    }

private:
    void tick(int label) {
        values_[label] = (values_[label] + 1) % 100;
        if (!framed_) {
            labels_[label]->setText(QString::number(values_[label]));
            return;
        }
        dirty_[label] = true;
        if (!frame_.isActive()) frame_.start(std::max<qint64>(0, kFrameMs - sinceFlush_.elapsed()));
    }

    void flush() {
        for (int n = 0; n < kLabels; ++n) {
            if (!dirty_[n]) continue;
            dirty_[n] = false;
            labels_[n]->setText(QString::number(values_[n]));
        }
        sinceFlush_.restart();
    }

    bool framed_;
    std::vector<QLabel*> labels_;
    std::vector<int> values_;
    std::vector<bool> dirty_;
    QTimer frame_;
    QElapsedTimer sinceFlush_;
};

}  // namespace

int main(int argc, char* argv[]) {
    const bool timers = argc > 1 && std::strcmp(argv[1], "timers") == 0;
    if (argc > 1 && !timers && std::strcmp(argv[1], "idle") != 0) {
        std::fprintf(stderr, "usage: %s [idle|timers]\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    BareWindow window(timers, timers);
    if (timers)
        window.run(kAllTimers.data(), kAllTimers.size(), true);
    else
        window.run(kStartTimers.data(), kStartTimers.size(), true);
    window.show();
    return QApplication::exec();
}
