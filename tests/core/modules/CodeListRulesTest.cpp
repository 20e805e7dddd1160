/*
 * Checks the rules that tie code lists to the machines in Stroje: renaming a code rewrites it on
 * its machines, deleting it clears it there, and a failed rename changes neither side. Most tests
 * take their cases from codeLists: prepare stores two codes and three machines and puts the
 * dataset on A1, the test changes that row, and machineCodes reads the outcome by SQL. Where a
 * test loops over the lists, reset has to empty both tables before the next entry, as one TDM and
 * one database serve the whole loop. The last test covers calculated totals and texts instead.
 */
#include "ModuleFixture.h"

#include "core/modules/TDM.h"
#include "core/services/Money.h"

#include <QSqlQuery>

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

// A code list and the field of Stroje pointing into it.
struct CodeList
{
    // Name under which TDM finds the dataset; it is not the table's name, and two datasets may
    // share one table.
    const char *dataset;
    const char *table;
    const char *machineField;
};

// The first two entries are two datasets on the same table, so each has to carry the rules by
// itself.
const CodeList codeLists[] = {
    {"fftNaklStrediska", "NaklStrediska", "NaklStredisko"},
    {"fftNaklStrediskaAll", "NaklStrediska", "NaklStredisko"},
    {"fftBodyOdstavky", "BodyOdstavky", "BodOdstavky"},
    {"fftUmisteni", "Umisteni", "Umisteni"},
};

class CodeListRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"Stroje"_s, u"NaklStrediska"_s, u"BodyOdstavky"_s, u"Umisteni"_s,
                      u"Udrzby"_s, u"SklDokR"_s, u"FEXTNR"_s, u"ObjUcty"_s});
        dm = &modules->create<TDM>();
    }

    // Codes A1 and B9; machines M1, M2 on A1 and M3 on B9.
    core::data::TableDataset &prepare(const CodeList &list)
    {
        const QString table = QString::fromLatin1(list.table);
        // Rows go in by SQL, past the rules under test. A1 and B9 may not be there yet, which is
        // why a second call on the same table needs a reset before it.
        for (const QString &code : {u"A1"_s, u"B9"_s})
            insertRow(table, {{u"Kod"_s, code}, {u"Nazev"_s, QString(u"Kód "_s + code)}});
        const QString field = QString::fromLatin1(list.machineField);
        const std::pair<QString, QString> machines[] = {
            {u"M1"_s, u"A1"_s}, {u"M2"_s, u"A1"_s}, {u"M3"_s, u"B9"_s}};
        for (const auto &[number, code] : machines) {
            QVariantMap row{{u"EvidCislo"_s, number}, {u"Nazev"_s, u"Stroj"_s}};
            row.insert(field, code);
            insertRow(u"Stroje"_s, row);
        }
        // The result of find is dereferenced and cast unchecked, so the name in the list must
        // belong to a TableDataset of this TDM.
        auto &codes =
            static_cast<core::data::TableDataset &>(*dm->find(QString::fromLatin1(list.dataset)));
        if (!codes.isActive())
            codes.open();
        // A dataset that was already open does not show the rows just inserted by SQL until it is
        // reread.
        codes.refresh();
        // EXPECT, because ASSERT returns without a value and cannot stand in a function that
        // returns a reference.
        EXPECT_TRUE(codes.locate(u"Kod"_s, {u"A1"_s}));
        return codes;
    }

    // "number=code" of every machine, in number order.
    QStringList machineCodes(const CodeList &list)
    {
        // Goes past the datasets, so a filter or a stale row there cannot hide a machine. A
        // cleared code leaves nothing after the sign, as in M1=.
        QStringList rows;
        QSqlQuery q = db().exec(u"SELECT EvidCislo, %1 FROM Stroje ORDER BY EvidCislo"_s.arg(
            column(QString::fromLatin1(list.machineField))));
        while (q.next())
            rows.append(q.value(0).toString() + u'=' + q.value(1).toString());
        return rows;
    }

    // Empties the machines and the list for the next case.
    void reset(const CodeList &list)
    {
        db().exec(u"DELETE FROM Stroje"_s);
        db().exec(u"DELETE FROM %1"_s.arg(QString::fromLatin1(list.table)));
    }

    TDM *dm = nullptr;
};

TEST_P(CodeListRulesTest, NewRowGetsAProvisionalCode)
{
    for (const CodeList &list : codeLists) {
        SCOPED_TRACE(list.dataset);
        auto &codes = prepare(list);
        codes.append();
        // Two codes are stored, A1 and B9, and the new row is numbered 3.
        EXPECT_EQ(codes[u"Kod"_s].asString(), u"New 3"_s);
        codes.cancel();
        reset(list);
    }
}

TEST_P(CodeListRulesTest, RenameMovesEveryMachineEvenWhenTheSharedCursorIsFiltered)
{
    for (const CodeList &list : codeLists) {
        SCOPED_TRACE(list.dataset);
        auto &codes = prepare(list);
        // A summary left the shared machine cursor on the other code.
        dm->fftStrojeBO.setFilterText(u"[%1] = 'B9'"_s.arg(QString::fromLatin1(list.machineField)));
        // The filter hides M1 and M2, the very machines to be renamed; a rename that walked this
        // cursor as it stands would miss both.
        dm->fftStrojeBO.setFiltered(true);
        dm->fftStrojeBO.open();
        codes.edit();
        codes[u"Kod"_s] = u"C1"_s;
        codes.post();
        EXPECT_EQ(machineCodes(list), (QStringList{u"M1=C1"_s, u"M2=C1"_s, u"M3=B9"_s}));
        // The cursor belongs to the TDM shared by the loop, so the filter has to be off before the
        // next list, whose field may differ.
        dm->fftStrojeBO.close();
        dm->fftStrojeBO.setFiltered(false);
        reset(list);
    }
}

TEST_P(CodeListRulesTest, AFailedRenameLeavesEveryMachineOnTheOldCode)
{
    struct Failure
    {
        const char *what;
        QString code;
        QVariant name;
    };
    // The first case has a good name and a taken code, the second a free code and a null name, so
    // each post fails for one reason.
    const Failure failures[] = {
        {"duplicate code", u"B9"_s, u"Kód"_s},
        {"refused post", u"C1"_s, QVariant()},
    };
    const CodeList &list = codeLists[0];
    auto &codes = prepare(list);
    for (const Failure &f : failures) {
        SCOPED_TRACE(f.what);
        codes.edit();
        codes[u"Kod"_s] = f.code;
        codes[u"Nazev"_s] = f.name;
        EXPECT_ANY_THROW(codes.post());
        // Brings the row back to A1, the starting point of the second case.
        codes.cancel();
        // Machines moved before the failure and not moved back would show here as B9 or C1.
        EXPECT_EQ(machineCodes(list), (QStringList{u"M1=A1"_s, u"M2=A1"_s, u"M3=B9"_s}));
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM NaklStrediska WHERE Kod = 'A1'"_s).toInt(), 1);
        EXPECT_FALSE(db().inTransaction());
    }
}

TEST_P(CodeListRulesTest, DeleteClearsTheCodeOnEveryMachine)
{
    for (const CodeList &list : codeLists) {
        SCOPED_TRACE(list.dataset);
        auto &codes = prepare(list);
        codes.remove();
        // M3 on B9 shows that the clearing is limited to the deleted code.
        EXPECT_EQ(machineCodes(list), (QStringList{u"M1="_s, u"M2="_s, u"M3=B9"_s}));
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM %1 WHERE Kod = 'A1'"_s.arg(
                             QString::fromLatin1(list.table)))
                      .toInt(),
                  0);
        reset(list);
    }
}

TEST_P(CodeListRulesTest, CodeListsShowTheirTotalsAndCodeWithName)
{
    const auto money = [](const char *text) {
        return core::services::Money::fromString(QString::fromLatin1(text));
    };
    // 100.5 + 20 + 0.25 + 9 = 129.75. The four amounts differ, so one left out or counted twice
    // changes the sum.
    insertRow(u"NaklStrediska"_s,
              {{u"Kod"_s, u"S1"_s},
               {u"Nazev"_s, u"Lisovna"_s},
               {u"SumaIntNaklady"_s, money("100.5").toSqlValue()},
               {u"SumaExtNaklady"_s, money("20").toSqlValue()},
               {u"SumaMatNaklady"_s, money("0.25").toSqlValue()},
               {u"SumaProstojNaklady"_s, money("9").toSqlValue()}});
    for (core::data::TableDataset *centres : {&dm->fftNaklStrediska, &dm->fftNaklStrediskaAll}) {
        SCOPED_TRACE(centres->name().toStdString());
        centres->open();
        ASSERT_TRUE(centres->locate(u"Kod"_s, {u"S1"_s}));
        EXPECT_EQ((*centres)[u"CelkemNakladyCalc"_s].asMoney(), money("129.75"));
    }

    insertRow(u"BodyOdstavky"_s, {{u"Kod"_s, u"B1"_s}, {u"Nazev"_s, u"Hala A"_s}});
    insertRow(u"Umisteni"_s, {{u"Kod"_s, u"U1"_s}, {u"Nazev"_s, u"Sklep"_s}});
    // The first two entries read the same row through two datasets; the texts are checked with the
    // code first and with the name first.
    const std::tuple<core::data::TableDataset *, QString, QString> points[] = {
        {&dm->fftBodyOdstavky, u"B1 Hala A"_s, u"Hala A B1"_s},
        {&dm->fftBodyOdstavkyAll, u"B1 Hala A"_s, u"Hala A B1"_s},
        {&dm->fftUmisteni, u"U1 Sklep"_s, u"Sklep U1"_s},
    };
    for (const auto &[list, codeName, nameCode] : points) {
        SCOPED_TRACE(list->name().toStdString());
        list->open();
        // Both tables hold a single row, so the first is the one inserted above.
        list->first();
        EXPECT_EQ((*list)[u"KodNazevCalc"_s].asString(), codeName);
        EXPECT_EQ((*list)[u"NazevKodCalc"_s].asString(), nameCode);
    }
}

VELMARIS_INSTANTIATE_BACKENDS(CodeListRulesTest);

} // namespace
