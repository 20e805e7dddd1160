#include "ScreenFixture.h"

#include "app/Areas.h"
#include "core/data/DatasetFilter.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/db/Dialect.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"
#include "ui/forms/GridContextSource.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace apptest {

void ScreenTest::SetUp()
{
    DatabaseTest::SetUp();
    if (IsSkipped())
        return;
    core::log::VypisLog log;
    for (const QString &name :
         {u"Param"_s,       u"Uis"_s,         u"UisParam"_s,       u"UiStRightFiltry"_s,
          u"Rights"_s,      u"MenuRights"_s,  u"TypyPrace"_s,      u"CisPrior"_s,
          u"CisBezpList"_s, u"TypyOBJ"_s,     u"CisTypOpePozad"_s, u"CisDPH"_s,
          u"CisMJ"_s,       u"CisZavPrVyk"_s, u"Typ1"_s,           u"Typ2"_s,
          u"Typ3"_s,        u"Typ4"_s,        u"TypOpr1"_s,        u"TypOpr2"_s,
          u"Template"_s,    u"FormEditor"_s,  u"CisSklad"_s,       u"Pracovnici"_s,
          u"SkladRights"_s, u"PracRights"_s,  u"CisUisGroup"_s,    u"UISFiltr"_s,
          u"CisTypRes"_s}) {
        const core::schema::TableDef *def = core::schema::findTable(name);
        ASSERT_NE(def, nullptr) << name.toStdString();
        core::schema::TableDesigner(db(), *def, core::schema::allTables(), log).makeTable();
    }
    // The settings screens' tables.
    for (const QString &name : {u"TypHlas"_s, u"PovUdaje"_s, u"PovUdajeTypHlas"_s,
                                u"PovUdajeDrUdr"_s, u"Eparam"_s, u"FormEditor"_s, u"SklDokH"_s,
                                u"DokumentySklDok"_s, u"UISFiltr"_s, u"CisUisGroup"_s,
                                u"RadyObj"_s, u"RadyZak"_s})
        core::schema::TableDesigner(db(), *core::schema::findTable(name),
                                    core::schema::allTables(), log)
            .makeTable();
    db().exec(
        u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS) VALUES (1, 'MASTER', 'Jana Správcová', 1)"_s);
    db().exec(u"INSERT INTO UisParam (KodUIS) VALUES (1)"_s);
    db().exec(
        u"INSERT INTO Rights (TYPUIS, mniServis, mniStroje, mniUdrzba, mniSklad, mniObj) VALUES (1, ?, ?, ?, ?, ?)"_s,
        {true, true, true, true, true});

    registry =
        std::make_unique<QSettings>(folder.filePath(u"registry.ini"_s), QSettings::IniFormat);
    context = std::make_unique<core::AppContext>(core::AppContext{
        db(), *registry, texts, clock, prompt, folder.path() + u'/', {}, true, nullptr});
    data = std::make_unique<app::DataLayer>(
        core::data::DataContext{db(), prompt,
                                core::data::DatasetFilter::compiler(db().dialect(), clock),
                                core::schema::findTable, &clock},
        nullptr);
    context->modules = &data->modules;
    module<core::modules::TDM>().copyLoggedUser(1);

    window = std::make_unique<shell::TfrmMain>(*context);
    new ui::forms::GridContextSource(*context, window.get());
    prints = std::make_unique<reporting::ReportingServices>(
        module<core::modules::TDM>(), printState, filterCaptions, clock, window.get());
    printFile = folder.filePath(u"print.pdf"_s);
    pdf = std::make_unique<reporting::PdfOutput>(
        printState, prompt, [this](const reporting::Report &) { return printFile; });
    prints->setOutput(pdf.get());
    app::registerScreens(window->shell().screens, *context, [this] { return prints.get(); });
    window->login(1, 1);
}

void ScreenTest::TearDown()
{
    prints.reset();
    window.reset();
    if (context)
        context->modules = nullptr;
    data.reset();
    DatabaseTest::TearDown();
}

void ScreenTest::insertRow(const QString &table, const QVariantMap &values)
{
    QStringList columns;
    QStringList marks;
    for (const QString &name : values.keys()) {
        columns.append(db().dialect().identifier(name));
        marks.append(u"?"_s);
    }
    db().exec(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(table, columns.join(u','), marks.join(u',')),
              values.values());
}

int ScreenTest::count(const QString &table)
{
    return db().scalar(u"SELECT COUNT(*) FROM "_s + table).toInt();
}

void ScreenTest::whenModalShows(std::function<void(QWidget &)> check)
{
    QTimer::singleShot(0, [check = std::move(check)] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_TRUE(modal) << "no modal screen showed";
        QPointer<QWidget> alive(modal);
        check(*modal);
        if (alive && alive->isVisible())
            alive->close();
    });
}

void ScreenTest::openFromMenu(const QString &item, std::function<void(QWidget &)> check)
{
    QAction *action = window->menuAction(item);
    ASSERT_TRUE(action) << item.toStdString();
    ASSERT_TRUE(action->isEnabled()) << item.toStdString();
    whenModalShows(std::move(check));
    action->trigger();
}

} // namespace apptest
