/*
 * Runs the MTBF screen tests against the program's real window and database. SetUp adds two
 * machines and the downtime types; a test then inserts its rows and calls openTab, which opens the
 * register through the menu, moves to a machine and shows its tab. The opened register is kept in
 * a shared member, which tests use to change tabs and TearDown uses to close it.
 */
#include "MtbfScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "MtbfRows.h"
#include "machines/forms/MtbfTab.h"
#include "machines/forms/TfrmStroje.h"
#include "shell/forms/WindowHost.h"

#include <QAction>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace mtbftest {

void MtbfScreenTest::SetUp()
{
    ScreenTest::SetUp();
    // Skips and fatal failures in the base SetUp do not stop this function by themselves, and the
    // context used next may then be unset.
    if (IsSkipped() || HasFatalFailure())
        return;
    context->services.set<reporting::ReportingServices>(prints.get());
    // A Param row is added just when the table is empty, so an existing one is kept.
    if (count(u"Param"_s) == 0)
        db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"M1"_s},
               {u"Nazev"_s, u"Lis"_s},
               {u"Riziko"_s, u"A"_s},
               {u"JeNastroj"_s, false}});
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Fréza"_s}, {u"JeNastroj"_s, false}});
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"P"_s}, {u"Nazev"_s, u"Porucha"_s}, {u"JePorucha"_s, true}});
    insertRow(u"CisProstoj"_s,
              {{u"Typ"_s, u"S"_s}, {u"Nazev"_s, u"Seřízení"_s}, {u"JePorucha"_s, false}});
}

void MtbfScreenTest::TearDown()
{
    // TearDown also runs after a skipped or failed SetUp, so both pointers may be null. The form
    // is closed while the context and database are still there.
    if (stroje)
        stroje->close();
    if (context)
        context->services.set<reporting::ReportingServices>(nullptr);
    ScreenTest::TearDown();
}

machines::TfrmStroje *MtbfScreenTest::openRegister()
{
    QAction *item = window->menuAction(u"Kartastroje1"_s);
    // ASSERT macros need a void function, so this expects and then returns null; callers assert on
    // the result.
    EXPECT_TRUE(item && item->isEnabled());
    if (!item)
        return nullptr;
    item->trigger();
    stroje =
        qobject_cast<machines::TfrmStroje *>(window->windowHost().openRegister(u"TfrmStroje"_s));
    return stroje;
}

machines::MtbfTab *MtbfScreenTest::openTab(const QString &machine)
{
    machines::TfrmStroje *r = openRegister();
    if (!r)
        return nullptr;
    // The machine is made current before the tab is shown, because the tab lists the rows of the
    // current machine.
    EXPECT_TRUE(module<core::modules::TDM>().fftStroje.locate(u"EvidCislo"_s, {machine}));
    r->showTab(u"TabSheet11"_s);
    EXPECT_EQ(r->tabs()->currentWidget(), r->page(u"TabSheet11"_s));
    return r->findChild<machines::MtbfTab *>();
}

void MtbfScreenTest::day(const QString &machine, QDate date, QTime available)
{
    insertRow(u"StrDispCas"_s, dayRow(machine, date, available));
}

void MtbfScreenTest::stop(const QString &machine, QDate date, QTime from, QTime to, bool failure,
                          const QString &type)
{
    insertRow(u"StrSledPro"_s, stopRow(machine, date, from, to, failure, type));
}

int MtbfScreenTest::rows(const QString &table, const QString &machine)
{
    // A table name cannot be a bound value, so it is put into the SQL text. The table must have an
    // EvidCisStroje column, which StrDispCas and StrSledPro have.
    return db()
        .scalar(u"SELECT COUNT(*) FROM %1 WHERE EvidCisStroje = ?"_s.arg(table), {machine})
        .toInt();
}

} // namespace mtbftest
