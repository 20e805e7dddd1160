/*
 * Checks how two reading logs of TDMdiag, fftDenikDgAll and nxDGoOdecty, fill, store and show a
 * reading. Typing a state or an increment into an appended row may set the other of the two,
 * depending on the row's kind and previous state. Further tests post rows, once through normal
 * tables and once through triggers that refuse the insert, and look up machine names for the rows
 * read back. The fixture builds four tables and both modules anew for each test.
 */
#include "ModuleFixture.h"

#include "core/data/Abort.h"
#include "core/db/DbError.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

class DiagnosticLogRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked for here
        // before tables and modules are touched. The test body does not run then, and diag stays
        // null.
        if (IsSkipped())
            return;
        createTables({u"Stroje"_s, u"DenikDg"_s, u"DGoOdecty"_s, u"DGoStavy"_s});
        modules->create<TDM>();
        diag = &modules->create<TDMdiag>();
    }

    TDMdiag *diag = nullptr;
};

TEST_P(DiagnosticLogRulesTest, StateAndIncrementFollowEachOtherOnlyForTheirExactKind)
{
    // Tells which of the two fields the case assigns; the other one is left to the log.
    enum class Typed { State, Increment };
    struct Case
    {
        const char *what;
        QString kind;
        QVariant previous;
        Typed typed;
        double value;
        // The two values expected afterwards. An empty QVariant means the field must still be
        // unset.
        QVariant increment;
        QVariant state;
    };
    // On kind Stav the increment is the state less the previous one: 1250 - 1200 = 50, and 1150
    // gives -50, so a falling state is not refused. On kind Napocet the state is the sum: 1200 +
    // 30 = 1230. A missing previous state counts as 0. The kind is compared with its case, so
    // "stav" derives nothing.
    const Case cases[] = {
        {"state reading", u"Stav"_s, 1200.0, Typed::State, 1250, 50.0, 1250.0},
        {"state below the previous", u"Stav"_s, 1200.0, Typed::State, 1150, -50.0, 1150.0},
        {"no previous state", u"Stav"_s, QVariant(), Typed::State, 40, 40.0, 40.0},
        {"increment reading", u"Napocet"_s, 1200.0, Typed::Increment, 30, 30.0, 1230.0},
        {"increment without previous", u"Napocet"_s, QVariant(), Typed::Increment, 30, 30.0, 30.0},
        // An increment typed on a state reading changes nothing else, and the
        // other way round.
        {"increment on a state reading", u"Stav"_s, 1200.0, Typed::Increment, 30, 30.0, QVariant()},
        {"state on an increment reading", u"Napocet"_s, 1200.0, Typed::State, 1250, QVariant(),
         1250.0},
        {"other kind", u"Odhad"_s, 1200.0, Typed::State, 1250, QVariant(), 1250.0},
        {"kind in lower case", u"stav"_s, 1200.0, Typed::State, 1250, QVariant(), 1250.0},
        {"kind in lower case", u"napocet"_s, 1200.0, Typed::Increment, 30, 30.0, QVariant()},
    };
    for (core::data::TableDataset *log : {&diag->fftDenikDgAll, &diag->nxDGoOdecty}) {
        log->open();
        for (const Case &c : cases) {
            SCOPED_TRACE(log->name().toStdString() + ": " + c.what);
            // Kind and previous state go in before the reading, since the derived value depends on
            // both. The expectations read the row without a post, so the other field has to be
            // filled while the row is still being edited.
            log->append();
            (*log)[u"TypOdectu"_s] = c.kind;
            (*log)[u"MinStavDg"_s] = c.previous;
            (*log)[c.typed == Typed::State ? u"StavDg"_s : u"DavkaDg"_s] = c.value;
            EXPECT_EQ((*log)[u"DavkaDg"_s].value(), c.increment);
            EXPECT_EQ((*log)[u"StavDg"_s].value(), c.state);
            // Dropping the row keeps the table empty and gives the next case unset fields.
            log->cancel();
        }
    }
}

// DavkaDg is never assigned here. The 50 is read back by SQL, which shows that the derived value
// reaches the table and not just the row in the dataset.
TEST_P(DiagnosticLogRulesTest, AComputedReadingIsStored)
{
    auto &log = diag->nxDGoOdecty;
    log.open();
    log.append();
    log[u"EvidCislo"_s] = u"L-1"_s;
    log[u"Diagnostika"_s] = u"MTH"_s;
    log[u"DatOdectu"_s] = QDate(2024, 3, 26);
    log[u"CasOdectu"_s] = QTime(8, 0);
    log[u"TypOdectu"_s] = u"Stav"_s;
    log[u"MinStavDg"_s] = 1200.0;
    log[u"StavDg"_s] = 1250.0;
    log.post();
    EXPECT_DOUBLE_EQ(scalar(u"SELECT DavkaDg FROM DGoOdecty"_s).toDouble(), 50.0);
}

TEST_P(DiagnosticLogRulesTest, PerDiagnosticReadingsLeaveStoreErrorsToTheirWriter)
{
    // The store refuses every reading.
    for (const QString &table : {u"DenikDg"_s, u"DGoOdecty"_s}) {
        // PostgreSQL needs a function behind the trigger, and the second pass of the loop defines
        // it again, hence OR REPLACE. SQLite takes the RAISE in the trigger body. The table name
        // keeps the two trigger names apart.
        if (GetParam() == core::db::Backend::Postgres) {
            db().exec(u"CREATE OR REPLACE FUNCTION refuse_reading() RETURNS trigger AS $$ BEGIN "
                      u"RAISE EXCEPTION 'refused'; END $$ LANGUAGE plpgsql"_s);
            db().exec(u"CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 FOR EACH ROW "
                      u"EXECUTE FUNCTION refuse_reading()"_s.arg(table));
        } else {
            db().exec(u"CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 "
                      u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s.arg(table));
        }
    }
    const auto write = [](core::data::TableDataset &log) {
        log.open();
        log.append();
        log[u"EvidCislo"_s] = u"L-1"_s;
        // One writer serves both logs, so Diagnostika is set only where the log has such a field.
        if (core::data::Field *diagnostic = log.findField(u"Diagnostika"_s))
            *diagnostic = u"MTH"_s;
        log[u"DatOdectu"_s] = QDate(2024, 3, 26);
        log[u"TypOdectu"_s] = u"Stav"_s;
        log[u"DavkaDg"_s] = 0.0;
        log[u"StavDg"_s] = 10.0;
        log.post();
    };
    EXPECT_THROW(write(diag->nxDGoOdecty), core::db::DbError);
    // Has to be checked before the second write, which is expected to show one message; the count
    // of 1 below relies on none being shown here.
    EXPECT_TRUE(prompt.shown().isEmpty());
    // The refused row stays in insert mode, so the writer that catches the error can still correct
    // or cancel it.
    EXPECT_EQ(diag->nxDGoOdecty.state(), core::data::Dataset::State::Insert);
    // The whole log shows the error itself, naming the machine.
    EXPECT_THROW(write(diag->fftDenikDgAll), core::data::Abort);
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_TRUE(prompt.lastText().contains(u"L-1"_s)) << prompt.lastText().toStdString();
}

TEST_P(DiagnosticLogRulesTest, ReadingsAndStatesNameTheirMachine)
{
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"L-1"_s}, {u"Nazev"_s, u"Lis"_s}});
    // GONE has readings but no row in Stroje. Its rows must stay in the logs with an empty name,
    // "GONE=", rather than drop out.
    for (const QString &machine : {u"L-1"_s, u"GONE"_s}) {
        const QVariantMap reading{{u"EvidCislo"_s, machine},    {u"TypOdectu"_s, u"Stav"_s},
                                  {u"DavkaDg"_s, 0.0},          {u"StavDg"_s, 10.0},
                                  {u"DatOdectu"_s, QDate(2024, 3, 26)}, {u"CasOdectu"_s, QTime(8, 0)}};
        insertRow(u"DenikDg"_s, reading);
        QVariantMap perDiagnostic = reading;
        perDiagnostic.insert(u"Diagnostika"_s, u"MTH"_s);
        insertRow(u"DGoOdecty"_s, perDiagnostic);
        insertRow(u"DGoStavy"_s,
                  {{u"EvidCislo"_s, machine}, {u"Diagnostika"_s, u"MTH"_s}, {u"TypOdectu"_s, u"Stav"_s}});
    }
    for (core::data::TableDataset *rows : {&diag->fftDenikDgAll, &diag->nxDGoOdecty}) {
        SCOPED_TRACE(rows->name().toStdString());
        rows->open();
        QStringList names;
        for (rows->first(); !rows->eof(); rows->next())
            names.append((*rows)[u"EvidCislo"_s].asString() + u'=' + (*rows)[u"NazevLookUp"_s].asString());
        // Sorted because the order of the logs is not what is checked here.
        names.sort();
        EXPECT_EQ(names, (QStringList{u"GONE="_s, u"L-1=Lis"_s}));
    }
    // The states follow the current machine.
    auto &machines = modules->get<TDM>().fftStroje;
    machines.open();
    // DGoStavy holds one row for each of the two machines, so the count of 1 below means something
    // only while L-1 is the current machine.
    ASSERT_TRUE(machines.locate(u"EvidCislo"_s, {u"L-1"_s}));
    diag->nxDGoStavy.open();
    EXPECT_EQ(diag->nxDGoStavy.recordCount(), 1);
    EXPECT_EQ(diag->nxDGoStavy[u"NazevLookUp"_s].asString(), u"Lis"_s);
}

} // namespace

// TEST_P bodies run only for an instantiated suite; the parameter is the backend that GetParam
// returns.
VELMARIS_INSTANTIATE_BACKENDS(DiagnosticLogRulesTest);
