#include "DatabaseTest.h"

#include "app/DesktopProgram.h"
#include "core/lifecycle/forms/GuardedApplication.h"
#include "core/schema/LaterIndexes.h"
#include "core/schema/tables/SchemaTables.h"
#include "shell/forms/TfrmMain.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QByteArray password = "Heslo-2026";

// The desktop program started on a new database as an administrator starts
// it: the first administrator made by the program's command, then the program
// with its login dialog, typed into, up to its main window.
class ProgramStartTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        QDir().mkpath(configFolder());
        QSettings store(configFolder() + u"/Velmaris/Velmaris.conf"_s, QSettings::IniFormat);
        store.clear();
        store.setValue(u"DataFolder"_s, dataFolder());
        store.setValue(u"DbUser"_s, testDatabase().params().user);
        store.sync();
    }

    static QString configFolder() { return qEnvironmentVariable("XDG_CONFIG_HOME"); }
    static QString dataFolder() { return qEnvironmentVariable("HOME") + u"/data"_s; }

    // The test's database as the program's database argument.
    QString databaseArgument() const
    {
        const core::db::ConnectionParams &params = testDatabase().params();
        if (GetParam() == core::db::Backend::Sqlite)
            return u"[ServerName=local server;AliasName=Zavod;Port=16000;Protocol=2]"_s;
        return u"[ServerName=%1;AliasName=%2;Port=%3;Protocol=0]"_s
            .arg(params.host, params.database)
            .arg(params.port);
    }

    // The database the program works on, through a connection of the test.
    core::db::Connection &programDatabase()
    {
        if (GetParam() == core::db::Backend::Postgres)
            return db();
        if (!m_file) {
            m_file = std::make_unique<core::db::Connection>(u"program-file"_s);
            m_file->open(core::db::ConnectionParams::sqliteFile(dataFolder() + u"/Zavod.sqlite"_s));
        }
        return *m_file;
    }

    int createAdministrator()
    {
        QProcess program;
        program.start(QStringLiteral(VELMARIS_PROGRAM),
                      {u"--create-administrator"_s, u"ADMIN"_s, u"--full-name"_s,
                       u"Správce závodu"_s, databaseArgument()});
        program.write(password + '\n' + password + '\n');
        program.closeWriteChannel();
        EXPECT_TRUE(program.waitForFinished(120000));
        output =
            QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
        return program.exitCode();
    }

    QString output;
    std::unique_ptr<core::db::Connection> m_file;
};

// What a user does at each moment of the start: types the password into the
// login dialog, answers any other box with its default button, and, once the
// main window is up, waits until `done` holds and ends the program.
class StartingUser : public QObject
{
public:
    explicit StartingUser(std::function<bool()> done)
        : m_done(std::move(done))
    {
        connect(&m_looking, &QTimer::timeout, this, &StartingUser::look);
        m_looking.start(50);
    }

    bool typedPassword = false;
    bool sawMainWindow = false;
    bool finished = false;
    QStringList boxes;

private:
    void look()
    {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            answer(*modal);
            return;
        }
        QWidget *mainWindow = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && qobject_cast<shell::TfrmMain *>(top))
                mainWindow = top;
        }
        sawMainWindow = sawMainWindow || mainWindow;
        if (mainWindow && !finished && m_done()) {
            finished = true;
            // The user ends the program by closing its window; outside this
            // timer's call, so that its boxes are answered.
            QTimer::singleShot(0, mainWindow, &QWidget::close);
        } else if (m_deadline.hasExpired()) {
            QApplication::exit(2);
        }
    }

    void answer(QWidget &modal)
    {
        for (QLineEdit *editor : modal.findChildren<QLineEdit *>()) {
            if (editor->echoMode() == QLineEdit::Password && editor->isVisible()
                && !typedPassword) {
                typedPassword = true;
                editor->setFocus();
                QTest::keyClicks(editor, QString::fromLatin1(password));
                QTimer::singleShot(0, editor,
                                   [editor] { QTest::keyClick(editor, Qt::Key_Return); });
                return;
            }
        }
        if (auto *box = qobject_cast<QMessageBox *>(&modal)) {
            boxes.append(box->text());
            // "Ano" to the question whether to end the program.
            if (QAbstractButton *yes = box->button(QMessageBox::Yes))
                QTimer::singleShot(0, yes, &QAbstractButton::click);
            else if (QPushButton *button = box->defaultButton())
                QTimer::singleShot(0, button, &QPushButton::click);
            else
                QTimer::singleShot(0, box, &QMessageBox::reject);
            return;
        }
        if (m_deadline.hasExpired())
            QApplication::exit(2);
    }

    std::function<bool()> m_done;
    QTimer m_looking;
    QDeadlineTimer m_deadline{60000};
};

// A new database on the server gets the indexes its creation left out from the
// pass the program starts behind its main window; the embedded file has them
// from its creation.
TEST_P(ProgramStartTest, TheFirstStartOnANewDatabaseEndsWithEveryIndexOfTheSchema)
{
    ASSERT_EQ(createAdministrator(), 0) << output.toStdString();
    const bool server = GetParam() == core::db::Backend::Postgres;
    const core::schema::LaterIndexes later(programDatabase(), core::schema::allTables());
    EXPECT_EQ(later.missing().isEmpty(), !server) << "made with the tables";

    StartingUser user([&later] { return later.missing().isEmpty(); });
    app::ProgramOptions options;
    options.database = databaseArgument();
    options.login = u"ADMIN"_s;
    options.loginDialog = true;
    auto &application = *qobject_cast<core::lifecycle::GuardedApplication *>(qApp);
    const int exitCode = app::runDesktopProgram(application, options);

    EXPECT_TRUE(user.typedPassword);
    EXPECT_TRUE(user.sawMainWindow) << "boxes: " << user.boxes.join(u" | "_s).toStdString();
    EXPECT_TRUE(user.finished) << "boxes: " << user.boxes.join(u" | "_s).toStdString();
    EXPECT_EQ(exitCode, 0);
    // Nothing but the question whether to end: no error on the way.
    EXPECT_EQ(user.boxes, QStringList{u"Chcete opravdu ukončit program?"_s});
    EXPECT_TRUE(later.missing().isEmpty()) << "left for the next start";
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(ProgramStartTest);
