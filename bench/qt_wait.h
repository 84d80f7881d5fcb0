// A wait on the real Qt platform: the event loop runs, timers tick, windows map.
#pragma once

#include <QEventLoop>
#include <QTimer>

namespace bench {

inline void runEventLoopFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace bench
