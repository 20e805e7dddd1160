// The floors of a start to the login dialog: a bare Qt widgets process that
// shows a dialog with a name, a password and a button, ended the moment the
// dialog shows; built with BARE_WITH_DATABASE, it first opens the SQLite file
// named by its argument and runs one statement on it (SQLite reads the whole
// schema for the first one), what the program's start must do at least;
// built with BARE_WITH_POSTGRES, it first connects by libpq to the server
// and database its argument names (a connection string) and runs the same
// statement there, what the start on a shared database must do at least.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#ifdef BARE_WITH_DATABASE
#include <sqlite3.h>
#endif
#ifdef BARE_WITH_POSTGRES
#include <libpq-fe.h>
#endif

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
#ifdef BARE_WITH_DATABASE
    sqlite3 *db = nullptr;
    if (argc < 2 || sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || sqlite3_exec(db, "SELECT COUNT(*) FROM Uis", nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", db ? sqlite3_errmsg(db) : "no database file");
        return 4;
    }
#endif
#ifdef BARE_WITH_POSTGRES
    PGconn *server = PQconnectdb(argc < 2 ? "" : argv[1]);
    PGresult *users =
        PQstatus(server) == CONNECTION_OK ? PQexec(server, "SELECT COUNT(*) FROM Uis") : nullptr;
    if (PQresultStatus(users) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "%s\n", PQerrorMessage(server));
        return 4;
    }
    PQclear(users);
#endif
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
