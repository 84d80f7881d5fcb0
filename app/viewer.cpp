// pickory-viewer: shows one text file, read-only, in a maximised window titled with the file's
// name. The program starts it with the file's path as its only argument; it ends when closed.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QString>

namespace {

// The results file is single-byte text with CR LF line ends; a lone CR would show as a box.
QString readText(QFile& file) {
    QString text = QString::fromLatin1(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pickory-viewer"));

    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        QMessageBox::critical(nullptr, QStringLiteral("Pickory"), QStringLiteral("Usage: pickory-viewer FILE"));
        return 2;
    }
    const QString path = args.at(1);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox message(QMessageBox::Critical, QStringLiteral("Pickory"),
                            QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
        message.setTextFormat(Qt::PlainText);
        message.exec();
        return 1;
    }

    QPlainTextEdit view;
    view.setReadOnly(true);
    view.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view.setLineWrapMode(QPlainTextEdit::NoWrap);
    view.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view.setPlainText(readText(file));
    view.setWindowTitle(QFileInfo(path).fileName());
    view.showMaximized();
    view.activateWindow();
    view.setFocus();
    return QApplication::exec();
}
