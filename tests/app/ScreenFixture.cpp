/*
 * Builds the surroundings a screen test runs in and takes them down again. ProgramTest copies a
 * template database, adds an administrator and ties the context to the data modules; ScreenTest
 * puts the main window, the filter and print services and the registered screens on top. The
 * context holds plain pointers to the modules and services, so SetUp fills them once the objects
 * exist and TearDown withdraws the modules and the prints before freeing them. The helpers for
 * modal screens queue their check first and trigger the menu action second, because the trigger
 * does not return until the screen closes.
 */
#include "ScreenFixture.h"

#include "app/Areas.h"
#include "core/data/DatasetFilter.h"
#include "core/db/Dialect.h"
#include "core/db/Transaction.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/schema/DefinitionText.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/GridContextSource.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDateEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace apptest {

namespace {

// The screens' database, made once per run: every table of the program's
// schema, as a database the program made has them, so a new screen's tables
// are there whether its datasets or its own statements use them. The
// template's name digests the table definitions: a changed or new table makes
// a new one.
const testsupport::DatabaseTemplate &screenDatabase()
{
    // A function-local static: the digest and the template are made at the first call, and later
    // tests of the run get the same object.
    static const testsupport::DatabaseTemplate database = [] {
        QCryptographicHash digest(QCryptographicHash::Sha256);
        for (const core::schema::TableDef &table : core::schema::allTables())
            digest.addData(core::schema::definitionText(table).toUtf8());
        // 24 of the digest's 64 hex digits go into the name, so with the prefix it is 32
        // characters long.
        return testsupport::DatabaseTemplate{
            u"screens_"_s + QString::fromLatin1(digest.result().toHex().left(24)),
            [](core::db::Connection &connection) {
                core::log::VypisLog log;
                // One transaction spans all tables; the commit is reached after the last one, so
                // an exception on the way leaves the schema uncommitted.
                core::db::Transaction transaction(connection);
                for (const core::schema::TableDef &table : core::schema::allTables())
                    core::schema::TableDesigner(connection, table, core::schema::allTables(), log)
                        .makeTable();
                transaction.commit();
            }};
    }();
    return database;
}

} // namespace

void ProgramTest::SetUp()
{
    SetUpFrom(screenDatabase());
    // A skip in the base ends only the base's function, so this check keeps the inserts below from
    // running without a database.
    if (IsSkipped())
        return;
    // User 1 is the one the whole fixture counts on: copyLoggedUser(1), login(1, 1) and the rights
    // row of addOrderSeries refer to it.
    db().exec(
        u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS) VALUES (1, 'MASTER', 'Jana Správcová', 1)"_s);
    db().exec(u"INSERT INTO UisParam (KodUIS) VALUES (1)"_s);
    // The administrator's role opens every area of the menu (the rights named
    // after menu items, the stock menu's stock-taking and the archiving); its
    // other rights keep their defaults.
    QVariantMap rights{{u"TYPUIS"_s, 1}};
    // The field names come from the schema, so a right added there for a new menu item is granted
    // without a change here.
    for (const core::schema::FieldDef &field : core::schema::findTable(u"Rights"_s)->fields) {
        if (field.name.startsWith(u"mni"_s) || field.name == u"MUZ"_s
            || field.name == u"Inventura"_s || field.name == u"Archivace"_s)
            rights.insert(field.name, true);
    }
    insertRow(u"Rights"_s, rights);

    registry =
        std::make_unique<QSettings>(folder.filePath(u"registry.ini"_s), QSettings::IniFormat);
    context = std::make_unique<core::AppContext>(core::AppContext{
        db(), *registry, texts, clock, prompt, folder.path() + u'/', {}, true, nullptr});
    data = std::make_unique<app::DataLayer>(
        core::data::DataContext{db(), prompt,
                                core::data::DatasetFilter::compiler(db().dialect(), clock),
                                core::schema::findTable, &clock, &context->shellValues},
        nullptr);
    // The context and the data layer need each other: the layer takes the address of the context's
    // shellValues, so the context is made first and gets its module pointers afterwards.
    // module<M>() goes through them and works from here on.
    context->modules = &data->modules;
    context->readOnly = &data->readOnly;
    module<core::modules::TDM>().copyLoggedUser(1);
}

void ProgramTest::TearDown()
{
    // After a skipped SetUp there is no context. Otherwise it points into the data layer, so both
    // pointers are emptied before the layer is freed.
    if (context) {
        context->modules = nullptr;
        context->readOnly = nullptr;
    }
    data.reset();
    DatabaseTest::TearDown();
}

void ScreenTest::SetUp()
{
    ProgramTest::SetUp();
    // A fatal failure in the base also returns only from the base; going on would dereference a
    // context that may not exist.
    if (IsSkipped() || HasFatalFailure())
        return;
    window = std::make_unique<shell::TfrmMain>(*context);
    // The lists' filter dialogs share the main window's stored-filter names.
    filterServices.names = &window->shell().storedFilterNames;
    filterServices.openedFromMenu = [this] { return window->shell().state.OtevrenoZMenu; };
    context->services.set<ui::filters::FilterServices>(&filterServices);
    new ui::forms::GridContextSource(*context, window.get());
    prints = std::make_unique<reporting::ReportingServices>(
        module<core::modules::TDM>(), printState, filterCaptions, clock, window.get());
    printFile = folder.filePath(u"print.pdf"_s);
    // The lambda reads printFile at the time of each print, so a test may change the path between
    // two prints.
    pdf = std::make_unique<reporting::PdfOutput>(
        printState, prompt, [this](const reporting::Report &) { return printFile; });
    prints->setOutput(pdf.get());
    // As the program window does, screens reach the prints through the context too.
    context->services.set<reporting::ReportingServices>(prints.get());
    app::registerScreens(window->shell(), *context, programServices());
    window->login(1, 1);
}

app::ProgramServices ScreenTest::programServices()
{
    app::ProgramServices services;
    services.installationFile = folder.filePath(u"installation.ini"_s);
    // The name is copied into the inner lambda, which runs long after this function has returned.
    // Triggering Zamknout, for example, appends "Zamknout" to commandsRun.
    const auto command = [this](const QString &name) {
        return [this, name] { commandsRun.append(name); };
    };
    services.changePassword = command(u"Zmnahesla2"_s);
    services.checkForUpdates = command(u"Zjitnnovchverz1"_s);
    services.lockProgram = command(u"Zamknout"_s);
    services.unlockProgram = command(u"Odemknout"_s);
    return services;
}

void ScreenTest::TearDown()
{
    // The prints were given the window and the data modules, so they go first, then the window,
    // then the data in the base's TearDown.
    if (context)
        context->services.set<reporting::ReportingServices>(nullptr);
    prints.reset();
    window.reset();
    ProgramTest::TearDown();
}

void ScreenTest::showInstallationMenus()
{
    // An UPDATE of an empty table changes nothing and reports no error, so the row has to be there
    // before AdrKod is set.
    if (count(u"Param"_s) == 0)
        db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"TEST"_s});
    registry->setValue(u"Terminals/Installation"_s, u"TEST"_s);
    registry->setValue(u"Statistics/BrixomInstallation"_s, u"TEST"_s);
    registry->setValue(u"Statistics/StenhalInstallation"_s, u"TEST"_s);
    window->login(1, 1);
}

void ScreenTest::addJobPlanningCalendar()
{
    // The settings' row, as the program's first start makes it; a screen
    // opened before found none, so the program's shared row is read again.
    if (count(u"Param"_s) == 0) {
        db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        core::data::TableDataset &param = module<core::modules::TDM>().fftParam;
        if (param.isActive())
            param.refresh();
    }
    // The working-day calendar filled as a user fills it: ten days from today,
    // the weekend's days off.
    openFromMenu(u"KalPrac1"_s, [&](QWidget &calendar) {
        // The fixture's clock stands on Friday 3 January 2025, so the range ends on 12 January.
        // Both ends count, which gives the ten rows expected below; six of them are weekdays,
        // enough for a horizon of five.
        const QDate today = clock.now().date();
        calendar.findChild<QDateEdit *>(u"dtOd"_s)->setDate(today);
        calendar.findChild<QDateEdit *>(u"dtDo"_s)->setDate(today.addDays(9));
        auto *fill = calendar.findChild<QPushButton *>(u"btnNaplnit"_s);
        ASSERT_TRUE(fill);
        fill->click();
        EXPECT_EQ(count(u"KalPrac"_s), 10);
    });
    // The planning batch's working days typed on the global parameters' tab.
    openFromMenu(u"Parametry2"_s, [&](QWidget &parameters) {
        auto *editor = parameters.findChild<ui::forms::FieldEditor *>(u"PocPracDnuPlanZak"_s);
        ASSERT_TRUE(editor);
        auto *tabs = parameters.findChild<QTabWidget *>();
        // The editor must be visible to take focus and keys, so the page that holds it, at
        // whatever depth, is brought to the front.
        for (int i = 0; tabs && i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(editor))
                tabs->setCurrentIndex(i);
        QWidget *box = editor->editor();
        ASSERT_TRUE(box->isVisible() && box->isEnabled());
        box->setFocus();
        // Selecting the old number makes the 5 replace it instead of being added to its digits.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, u"5"_s);
        // Enter finishes the number and takes the dialog's OK.
        QTest::keyClick(box, Qt::Key_Return);
    });
    // The job period is set by the first period closing, which no fixture runs.
    db().exec(u"UPDATE Param SET ZakUco = '202412'"_s);
    // Messages shown while the calendar was filled are dropped, so a test that later counts
    // prompts starts from none.
    prompt.clear();
}

void ProgramTest::insertRow(const QString &table, const QVariantMap &values)
{
    QStringList columns;
    QStringList marks;
    // A QVariantMap lists its keys and values in the same order, so each mark meets its own value.
    // The map needs at least one entry; an empty one would build an empty column list.
    for (const QString &name : values.keys()) {
        columns.append(db().dialect().identifier(name));
        marks.append(u"?"_s);
    }
    db().exec(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(table, columns.join(u','), marks.join(u',')),
              values.values());
}

int ProgramTest::addOrderSeries(const QString &name, bool issues, bool inactive)
{
    insertRow(u"RadyObj"_s, {{u"Nazev"_s, name}, {u"JeNeaktivni"_s, inactive}});
    // The highest ID is taken as the row just inserted, which holds while IDs grow and nothing
    // else adds series.
    const int id = db().scalar(u"SELECT MAX(ID) FROM RadyObj"_s).toInt();
    insertRow(u"UisRadyObj"_s, {{u"IDradyObj"_s, id}, {u"Uzivatel"_s, 1}, {u"JeVyst"_s, issues}});
    return id;
}

int ProgramTest::count(const QString &table)
{
    return db().scalar(u"SELECT COUNT(*) FROM "_s + table).toInt();
}

void ScreenTest::whenModalShows(std::function<void(QWidget &)> check)
{
    // The zero timer fires in the next event loop, normally the one the modal screen starts, so
    // this has to be called before the blocking call. An ASSERT in check leaves check alone; the
    // closing below still runs.
    QTimer::singleShot(0, [check = std::move(check)] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_TRUE(modal) << "no modal screen showed";
        QPointer<QWidget> alive(modal);
        check(*modal);
        // The pointer is empty if check deleted the screen. One left open would keep its event
        // loop running and the caller would never get control back.
        if (alive && alive->isVisible())
            alive->close();
    });
}

void ScreenTest::openFromMenu(const QString &item, std::function<void(QWidget &)> check)
{
    QAction *action = window->menuAction(item);
    ASSERT_TRUE(action) << item.toStdString();
    ASSERT_TRUE(action->isEnabled()) << item.toStdString();
    // Queued after the assertions, so a missing or disabled item leaves no timer behind to hit a
    // later screen.
    whenModalShows(std::move(check));
    action->trigger();
}

void ScreenTest::openRegisterFromMenu(const QString &item, std::function<void(QWidget &)> check)
{
    QAction *action = window->menuAction(item);
    ASSERT_TRUE(action) << item.toStdString();
    ASSERT_TRUE(action->isEnabled()) << item.toStdString();
    const core::Screen *screen = window->shell().screens.findByMenuItem(item);
    // A modal screen opened here would block in trigger() with no queued check to close it.
    ASSERT_TRUE(screen && screen->kind == core::ScreenKind::EntityRegister) << item.toStdString();
    action->trigger();
    QPointer<QWidget> shown = window->windowHost().openRegister(screen->formName);
    ASSERT_TRUE(shown) << "no register showed for " << item.toStdString();
    EXPECT_TRUE(shown->isVisible());
    check(*shown);
    if (shown)
        shown->close();
    // Deferred deletes wait for the event loop; sending them now frees the closed register, and
    // the QPointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A register that keeps its instance (the machine register) is hidden.
    EXPECT_TRUE(!shown || !shown->isVisible()) << "a closed register is freed or hidden";
}

void ScreenTest::openRegisterOf(const core::Screen &screen, std::function<void(QWidget &)> check)
{
    if (!screen.menuItem.isEmpty()) {
        openRegisterFromMenu(screen.menuItem, std::move(check));
        return;
    }
    ASSERT_TRUE(window->shell().screens.open(screen.formName)) << screen.formName.toStdString();
    QPointer<QWidget> shown = window->windowHost().openRegister(screen.formName);
    ASSERT_TRUE(shown) << "no register showed for " << screen.formName.toStdString();
    EXPECT_TRUE(shown->isVisible());
    check(*shown);
    if (shown)
        shown->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!shown || !shown->isVisible()) << "a closed register is freed or hidden";
}

} // namespace apptest
