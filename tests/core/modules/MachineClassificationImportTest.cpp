#include "ModuleFixture.h"

#include "core/modules/CoreModules.h"
#include "core/modules/TDMrep.h"
#include "core/modules/rep/MachineClassificationImport.h"

#include <QTemporaryDir>

#include <xlsxwriter.h>

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

using Rows = std::vector<std::vector<QString>>; // from row 8, columns A-F

class MachineClassificationImportTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Stroje"_s, u"Dokumenty"_s});
        for (const QString &machine : {u"L-01"_s, u"L-02"_s, u"L-03"_s})
            insertRow(u"Stroje"_s,
                      {{u"EvidCislo"_s, machine},
                       {u"Nazev"_s, u"Lis"_s},
                       {u"Str02"_s, u"staré"_s},
                       {u"Str03"_s, u"staré"_s}});
        registerCoreModules(*modules);
        rep = &modules->get<TDMrep>();
    }

    // A workbook as the installation's system writes it: titles above, field
    // names in row 7, data from row 8; numbers as numbers.
    QString workbook(const Rows &rows)
    {
        const QString path = folder.filePath(u"Machine_classification.xlsx"_s);
        lxw_workbook *book = workbook_new(path.toUtf8().constData());
        lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
        worksheet_write_string(sheet, 0, 0, "Klasifikace strojů", nullptr);
        const char *names[] = {"EvidCislo", "Nazev", "Typ", "Hala", "Str02", "Str03"};
        for (int c = 0; c < 6; ++c)
            worksheet_write_string(sheet, 6, lxw_col_t(c), names[c], nullptr);
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = 0; c < rows[r].size(); ++c) {
                bool number = false;
                const double value = rows[r][c].toDouble(&number);
                if (number)
                    worksheet_write_number(sheet, lxw_row_t(7 + r), lxw_col_t(c), value, nullptr);
                else if (!rows[r][c].isEmpty())
                    worksheet_write_string(sheet, lxw_row_t(7 + r), lxw_col_t(c),
                                           rows[r][c].toUtf8().constData(), nullptr);
            }
        }
        EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
        return path;
    }

    QString machineValue(const QString &machine, const QString &field)
    {
        return scalar(u"SELECT %1 FROM Stroje WHERE EvidCislo = ?"_s.arg(column(field)), {machine})
            .toString();
    }

    QStringList listed()
    {
        QStringList machines;
        auto &list = rep->memStroje;
        for (list.first(); !list.eof(); list.next())
            machines.append(list[u"EvidCislo"_s].asString());
        return machines;
    }

    QTemporaryDir folder;
    TDMrep *rep = nullptr;
};

TEST_P(MachineClassificationImportTest, AWorkbookUpdatesTheKnownMachinesAndListsThem)
{
    const QString path = workbook({
        {u"L-02"_s, u"Lis"_s, {}, {}, u"Třída B"_s, u"12"_s},
        {u"X-99"_s, u"Neznámý"_s, {}, {}, u"Třída C"_s, u"Hala 9"_s},
        {},
        {u"L-01"_s, u"Lis"_s, {}, {}, u"Třída A"_s, {}},
    });
    EXPECT_EQ(rep::MachineClassificationImport::run(*rep, path), 2);
    EXPECT_EQ(machineValue(u"L-01"_s, u"Str02"_s), u"Třída A"_s);
    EXPECT_EQ(machineValue(u"L-01"_s, u"Str03"_s), QString());
    EXPECT_EQ(machineValue(u"L-02"_s, u"Str02"_s), u"Třída B"_s);
    EXPECT_EQ(machineValue(u"L-02"_s, u"Str03"_s), u"12"_s);
    EXPECT_EQ(machineValue(u"L-03"_s, u"Str02"_s), u"staré"_s) << "not in the workbook";
    EXPECT_EQ(listed(), (QStringList{u"L-02"_s, u"L-01"_s})) << "in the workbook's order";
}

TEST_P(MachineClassificationImportTest, TheImportStopsAtTheFirstRowItCannotTake)
{
    const QString path = workbook({
        {u"L-01"_s, {}, {}, {}, u"Třída A"_s},
        {u"L-02"_s, {}, {}, {}, QString(200, u'x')},
        {u"L-03"_s, {}, {}, {}, u"Třída C"_s},
    });
    EXPECT_THROW(rep::MachineClassificationImport::run(*rep, path), rep::ImportError);
    EXPECT_EQ(machineValue(u"L-01"_s, u"Str02"_s), u"Třída A"_s);
    EXPECT_EQ(machineValue(u"L-02"_s, u"Str02"_s), u"staré"_s);
    EXPECT_EQ(machineValue(u"L-03"_s, u"Str02"_s), u"staré"_s);
    EXPECT_FALSE(rep->tblStroje.isEditing());

    EXPECT_THROW(rep::MachineClassificationImport::run(*rep, folder.filePath(u"chybí.xlsx"_s)),
                 rep::ImportError);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(MachineClassificationImportTest);
