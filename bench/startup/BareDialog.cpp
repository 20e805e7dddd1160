// The floor of a start to the login dialog: a bare Qt widgets process that
// shows a dialog with a name, a password and a button, ended the moment the
// dialog shows.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

namespace {

class EndAtShow final : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            std::fflush(nullptr);
            std::_Exit(0);
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EndAtShow end;
    app.installEventFilter(&end);
    QDialog dialog;
    auto *layout = new QFormLayout(&dialog);
    layout->addRow(QStringLiteral("Name"), new QLineEdit(&dialog));
    layout->addRow(QStringLiteral("Password"), new QLineEdit(&dialog));
    layout->addRow(new QPushButton(QStringLiteral("OK"), &dialog));
    dialog.exec();
    return 2;
}
