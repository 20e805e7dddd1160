/*
 * Opens the machine register over three known machines and gives the tests short ways to reach its
 * parts and the stored rows. openRegister leaves the detail tab in front, locate moves the shared
 * machines dataset, and value, machineValue and rowsOf query the database instead. That difference
 * lets a test tell a posted change from one still waiting in the dataset.
 */
#include "MachineCardFixture.h"

#include "core/data/TableDataset.h"
#include "machines/forms/MachineDetailTab.h"
#include "machines/forms/MachineListTools.h"
#include "machines/forms/TfrmStroje.h"
#include "shell/forms/WindowHost.h"

#include <QAction>
#include <QTabWidget>

#include <tuple>

using namespace Qt::StringLiterals;

namespace cardtest {

void MachineCardTest::SetUp()
{
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    if (count(u"Param"_s) == 0)
        db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
    // The first entry names the tuple type and the others convert to it. N1 is the one tool and
    // the one machine in centre 20; none gets a VyrCislo.
    for (const auto &[number, name, centre, tool] : {std::tuple{u"M1"_s, u"Lis"_s, u"10"_s, false},
                                                     {u"M2"_s, u"Fréza"_s, u"10"_s, false},
                                                     {u"N1"_s, u"Vrták"_s, u"20"_s, true}})
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, number},
                   {u"Nazev"_s, name},
                   {u"NaklStredisko"_s, centre},
                   {u"JeNastroj"_s, tool},
                   {u"JeMimoProvoz"_s, false}});
}

machines::TfrmStroje *MachineCardTest::openRegister()
{
    QAction *item = window->menuAction(u"Kartastroje1"_s);
    EXPECT_TRUE(item && item->isEnabled());
    if (!item)
        return nullptr;
    item->trigger();
    auto *r =
        qobject_cast<machines::TfrmStroje *>(window->windowHost().openRegister(u"TfrmStroje"_s));
    // Null passes through to the caller, which has to check it.
    if (r)
        r->showTab(u"TabSheet1"_s);
    return r;
}

machines::MachineDetailTab *MachineCardTest::detail(machines::TfrmStroje &r)
{
    return r.findChild<machines::MachineDetailTab *>();
}

machines::MachineListTools *MachineCardTest::tools(machines::TfrmStroje &r)
{
    return r.findChild<machines::MachineListTools *>();
}

bool MachineCardTest::locate(const QString &number)
{
    return machines().locate(u"EvidCislo"_s, {number});
}

QVariant MachineCardTest::value(const QString &sql, const QVariantList &values)
{
    return db().scalar(sql, values);
}

QVariant MachineCardTest::machineValue(const QString &number, const QString &field)
{
    // A column name cannot be a bound value, so it goes into the text; the number stays bound.
    return value(u"SELECT %1 FROM Stroje WHERE EvidCislo = ?"_s.arg(field), {number});
}

int MachineCardTest::rowsOf(const QString &table, const QString &link, const QString &machine)
{
    return value(u"SELECT COUNT(*) FROM %1 WHERE %2 = ?"_s.arg(table, link), {machine}).toInt();
}

void MachineCardTest::requireSerialNumber()
{
    // The switch in Param and the row naming the field work together; the caption reappears in the
    // refusal message.
    db().exec(u"UPDATE Param SET PovUdaje = ?"_s, {true});
    insertRow(u"PovUdaje"_s,
              {{u"Table"_s, u"Stroje"_s},
               {u"Field"_s, u"VyrCislo"_s},
               {u"Caption"_s, u"Výrobní číslo"_s},
               {u"DataType"_s, u"ShortString"_s}});
}

} // namespace cardtest
