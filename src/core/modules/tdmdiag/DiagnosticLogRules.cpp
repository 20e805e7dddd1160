#include "core/modules/tdmdiag/DiagnosticLogRules.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdm/LookupSources.h"

namespace core::modules::tdmdiag {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

namespace {

// The reading kinds the rules know, compared exactly.
const QString stateReading = u"Stav"_s;
const QString incrementReading = u"Napocet"_s;

} // namespace

DiagnosticLogRules::DiagnosticLogRules(TDMdiag &dm)
{
    TDM &main = dm.modules().get<TDM>();
    dm.fftCisDG.setIndexName(u"byDefault"_s);
    dm.fftDenikDg.setIndexFieldNames(u"EvidCislo"_s);
    dm.fftDenikDg.setMaster(&main.fftStroje, u"EvidCislo"_s);
    dm.fftDenikDgAll.setIdentificationFields(u"EvidCislo"_s);
    dm.fftDenikDgDav.setIndexName(u"byEvidCislo"_s);
    dm.nxDGoStavy.setIndexName(u"byDefault"_s);
    dm.nxDGoStavy.setMaster(&main.fftStroje, u"EvidCislo"_s);
    dm.nxDGoStavy.setIdentificationFields(u"EvidCislo"_s);
    dm.nxDGoOdecty.setIndexName(u"byDefault"_s);
    dm.nxDGoOdectyS.setIndexName(u"byDefault"_s);
    dm.nxDGoOdectyS.setMaster(&dm.nxDGoStavy, u"EvidCislo;Diagnostika"_s);
    // Its writers (the screens and the reading imports) handle its store
    // errors themselves.
    dm.nxDGoOdecty.events.onPostError.clearRules();

    for (data::TableDataset *machine : {&dm.fftDenikDgAll, &dm.nxDGoStavy, &dm.nxDGoOdecty})
        dm.lookUpSources().addLookup(*machine, u"NazevLookUp"_s, u"Stroje"_s, u"byEvidCisloAsc"_s,
                                     u"EvidCislo"_s, u"Nazev"_s);

    for (data::TableDataset *log : {&dm.fftDenikDgAll, &dm.nxDGoOdecty}) {
        (*log)[u"StavDg"_s].onChange += &DiagnosticLogRules::stateChanged;
        (*log)[u"DavkaDg"_s].onChange += &DiagnosticLogRules::incrementChanged;
    }
}

// A missing previous state counts as 0; a state below it is kept as a negative
// increment (a counter may have been reset).
void DiagnosticLogRules::stateChanged(Field &state)
{
    Dataset &reading = state.dataset();
    if (reading[u"TypOdectu"_s].asString() == stateReading)
        reading[u"DavkaDg"_s] = state.asFloat() - reading[u"MinStavDg"_s].asFloat();
}

void DiagnosticLogRules::incrementChanged(Field &increment)
{
    Dataset &reading = increment.dataset();
    if (reading[u"TypOdectu"_s].asString() == incrementReading)
        reading[u"StavDg"_s] = reading[u"MinStavDg"_s].asFloat() + increment.asFloat();
}

} // namespace core::modules::tdmdiag
