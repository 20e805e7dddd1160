/*
 * Assembles a whole program around a database file in its own folder and drives it through its
 * menu. The constructor makes the tables, an administrator and the rights, lets the caller seed,
 * then builds context, data layer and main window and logs in. Benchmarks can share one instance
 * through sharedProgram, which makes it on first use. runScreenBenchmarks frames the run: the
 * QApplication is made before the program is prepared, and the shared program is freed before it
 * ends.
 */
#include "ScreenProgram.h"

#include "app/Areas.h"
#include "core/app/LocalTimeZone.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DatasetFilter.h"
#include "core/db/Transaction.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/GridContextSource.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace bench {

namespace {

// Only counts up, so a name is not reused after a program is gone: benchscreens1, then
// benchscreens2.
int programs = 0;

} // namespace

ScreenProgram::ScreenProgram(
    const std::function<void(const QString &)> &seed,
    const std::function<core::db::ConnectionParams(const QString &)> &reopen)
    : m_file(m_folder.filePath(u"program.sqlite"_s))
    // A name of its own: Qt keeps one database handle by name, and a second
    // program (on PostgreSQL, say) would take over the first one's.
    , m_connection(u"benchscreens"_s + QString::number(++programs))
{
    core::db::ConnectionParams params;
    params.database = m_file;
    m_connection.open(params);
    {
        // The block ends the transaction before the connection is closed for the seed. One
        // transaction around all tables also spares SQLite a commit for each statement.
        core::log::VypisLog log;
        core::db::Transaction transaction(m_connection);
        for (const core::schema::TableDef &table : core::schema::allTables())
            core::schema::TableDesigner(m_connection, table, core::schema::allTables(), log)
                .makeTable();
        // The id 1 and type 1 return below in the Rights row, copyLoggedUser(1) and login(1, 1),
        // so they must be changed together.
        m_connection.exec(
            u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS) VALUES (1, 'MASTER', 'Jana Správcová', 1)"_s);
        m_connection.exec(u"INSERT INTO UisParam (KodUIS) VALUES (1)"_s);
        m_connection.exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        // The administrator's role opens every area of the menu.
        QStringList columns{u"TYPUIS"_s};
        QStringList marks{u"1"_s};
        for (const core::schema::FieldDef &field : core::schema::findTable(u"Rights"_s)->fields)
            if (field.name.startsWith(u"mni"_s) || field.name == u"MUZ"_s) {
                columns.append(m_connection.dialect().identifier(field.name));
                marks.append(u"?"_s);
            }
        // TYPUIS has its value in the statement text, so one value fewer than the columns is
        // bound: three matching fields give four columns, the marks 1,?,?,? and three trues.
        QVariantList yes(columns.size() - 1, true);
        m_connection.exec(
            u"INSERT INTO Rights (%1) VALUES (%2)"_s.arg(columns.join(u','), marks.join(u',')),
            yes);
        transaction.commit();
    }
    if (seed) {
        // The seed writes through a connection of its own.
        m_connection.close();
        seed(m_file);
        m_connection.open(params);
    }
    // From here the program runs on whatever database reopen answers for the file. This must come
    // before the data layer, whose filter compiler is made from the connection's dialect.
    if (reopen) {
        m_connection.close();
        m_connection.open(reopen(m_file));
    }

    m_registry =
        std::make_unique<QSettings>(m_folder.filePath(u"registry.ini"_s), QSettings::IniFormat);
    m_context = std::make_unique<core::AppContext>(core::AppContext{m_connection,
                                                                    *m_registry,
                                                                    m_texts,
                                                                    m_clock,
                                                                    m_prompt,
                                                                    m_folder.path() + u'/',
                                                                    {},
                                                                    true,
                                                                    nullptr});
    m_data = std::make_unique<app::DataLayer>(
        core::data::DataContext{
            m_connection, m_prompt,
            core::data::DatasetFilter::compiler(m_connection.dialect(), m_clock),
            core::schema::findTable, &m_clock},
        nullptr);
    m_context->modules = &m_data->modules;
    module<core::modules::TDM>().copyLoggedUser(1);
    m_window = std::make_unique<shell::TfrmMain>(*m_context);
    m_filterServices.names = &m_window->shell().storedFilterNames;
    m_filterServices.openedFromMenu = [this] { return m_window->shell().state.OtevrenoZMenu; };
    m_context->services.set<ui::filters::FilterServices>(&m_filterServices);
    new ui::forms::GridContextSource(*m_context, m_window.get());
    app::ProgramServices services;
    services.installationFile = m_folder.filePath(u"installation.ini"_s);
    app::registerScreens(m_window->shell(), *m_context, std::move(services));
    m_window->login(1, 1);
}

// The window goes first, while the context and data layer it was built on still exist; the pointer
// is cleared before the modules it names are destroyed.
ScreenProgram::~ScreenProgram()
{
    m_window.reset();
    m_context->modules = nullptr;
    m_data.reset();
}

// Takes the menu's path: the action is triggered like a click, then the window is fetched by the
// screen's form name. An unknown item throws before anything is triggered.
QWidget *ScreenProgram::openRegister(const QString &menuItem)
{
    QAction *item = m_window->menuAction(menuItem);
    const core::Screen *screen = m_window->shell().screens.findByMenuItem(menuItem);
    if (!item || !screen)
        throw std::runtime_error("no such menu item");
    item->trigger();
    return m_window->windowHost().openRegister(screen->formName);
}

namespace {

std::unique_ptr<ScreenProgram> &sharedInstance()
{
    static std::unique_ptr<ScreenProgram> program;
    return program;
}

std::vector<std::function<void()>> &freedAtEnd()
{
    static std::vector<std::function<void()>> free;
    return free;
}

} // namespace

// Only the first call's seed is used; later calls get the existing program whatever they pass.
ScreenProgram &sharedProgram(const std::function<void(const QString &file)> &seed)
{
    std::unique_ptr<ScreenProgram> &program = sharedInstance();
    if (!program)
        program = std::make_unique<ScreenProgram>(seed);
    return *program;
}

void freeBeforeApplicationEnds(std::function<void()> free)
{
    freedAtEnd().push_back(std::move(free));
}

int runScreenBenchmarks(int argc, char **argv, const std::function<void()> &prepare)
{
    // As the programs do at their start: a date or time converted to local
    // time otherwise reads the zone file's state again each time.
    core::pinLocalTimeZone();
    // Must be set before QApplication is constructed, which reads it. A value already in the
    // environment wins, so a run on a real display stays possible.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because the handler must be a plain function pointer, so its lambda can capture
    // nothing.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &where, const QString &text) {
            if (!text.startsWith(u"This plugin does not support"_s))
                previous(type, where, text);
        });
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QElapsedTimer preparing;
    preparing.start();
    if (prepare)
        prepare();
    benchmark::AddCustomContext("seconds_to_prepare", std::to_string(preparing.elapsed() / 1000.0));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // app is destroyed on return, whereas these statics would outlive it, and widgets must go
    // while a QApplication exists. The registered functions run first, while the shared program is
    // still there.
    for (const std::function<void()> &free : freedAtEnd())
        free();
    sharedInstance().reset();
    return 0;
}

void paintNow(QWidget &window)
{
    // Pending events, such as those of a fresh show, are handled first; grab then renders the
    // whole window into a pixmap.
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.grab());
}

} // namespace bench
