#include "ModuleFixture.h"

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
    enum class Typed { State, Increment };
    struct Case
    {
        const char *what;
        QString kind;
        QVariant previous;
        Typed typed;
        double value;
        QVariant increment;
        QVariant state;
    };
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
            log->append();
            (*log)[u"TypOdectu"_s] = c.kind;
            (*log)[u"MinStavDg"_s] = c.previous;
            (*log)[c.typed == Typed::State ? u"StavDg"_s : u"DavkaDg"_s] = c.value;
            EXPECT_EQ((*log)[u"DavkaDg"_s].value(), c.increment);
            EXPECT_EQ((*log)[u"StavDg"_s].value(), c.state);
            log->cancel();
        }
    }
}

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

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(DiagnosticLogRulesTest);
