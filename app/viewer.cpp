// pickory-viewer: shows one text file, read-only, in a maximised window titled with the file's
// name. The program starts it with the file's path as its only argument; it ends when closed.
#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The results file is single-byte text with CR LF line ends; a lone CR would show as a box.
QString readText(const std::string& bytes) {
    QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pickory-viewer"));

    // The path as the system gave it, in bytes: a folder whose name is not valid text still opens.
    if (argc != 2) {
        QMessageBox::critical(nullptr, QStringLiteral("Pickory"), QStringLiteral("Usage: pickory-viewer FILE"));
        return 2;
    }
    const std::string path = argv[1];
    const QString shownPath = QString::fromLocal8Bit(path.c_str());
    std::ifstream file(path, std::ios::binary);
    std::string bytes;
    if (file.is_open()) bytes.assign(std::istreambuf_iterator<char>(file), {});
    if (!file.is_open() || file.bad()) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QMessageBox message(QMessageBox::Critical, QStringLiteral("Pickory"),
                            QStringLiteral("Cannot open %1: %2").arg(shownPath, reason));
        message.setTextFormat(Qt::PlainText);
        message.exec();
        return 1;
    }

    QPlainTextEdit view;
    view.setReadOnly(true);
    view.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view.setLineWrapMode(QPlainTextEdit::NoWrap);
    view.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view.setPlainText(readText(bytes));
    view.setWindowTitle(QFileInfo(shownPath).fileName());
    view.showMaximized();
    view.activateWindow();
    view.setFocus();
    return QApplication::exec();
}
