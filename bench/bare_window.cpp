// The floor of the start-up benchmark: a bare Qt window, from its process start to mapped.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    window.resize(312, 300);
    window.show();
    return QApplication::exec();
}
