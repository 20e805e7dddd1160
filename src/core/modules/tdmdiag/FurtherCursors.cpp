/*
 * Sets indexes, master links, filters and tags on a group of TDMdiag cursors in the constructor
 * and adds two shown fields, a name for nxCisZakCin and a cost centre for nxLudrow. The cost
 * centre is filled by a handler that captures this and reads through m_sources, so the object must
 * live as long as nxLudrow can raise the event.
 */
#include "core/modules/tdmdiag/FurtherCursors.h"

#include "core/data/Field.h"
#include "core/modules/TDMdiag.h"

namespace core::modules::tdmdiag {

using namespace Qt::StringLiterals;

FurtherCursors::FurtherCursors(TDMdiag &dm)
    : m_sources(dm.context())
{
    dm.fftStrojeProfAll.setIndexName(u"byDefault"_s);
    dm.tblStrojeKontr.setIndexName(u"byEvidCisloAsc"_s);
    dm.tblStrojeKontr.setMaster(&dm.fftStrojeProfAll, u"EvidCislostroje"_s);
    dm.tblStrojeRadyStupKontr.setIndexName(u"byDefault"_s);
    dm.tblStrojeRadyStupKontr.setMaster(&dm.fftStrojeProfAll, u"EvidCislostroje"_s);

    // The screens using it set its filter text.
    dm.fftVolUdaje.setIndexName(u"bySoubor"_s);
    dm.fftVolUdaje.setFiltered(true);

    dm.nxKomfortFiltr.setIndexName(u"byDefault"_s);
    dm.nxKaizen.setIndexName(u"byDefault"_s);

    for (data::TableDataset *list : {&dm.nxCisZak, &dm.nxCisCin, &dm.nxCisZakCin}) {
        list->setIndexName(u"byDefault"_s);
        list->setTag(1);
    }
    // Only the rows of the current Zakazka show; the name beside each comes from nxCisCin by its
    // CinKod.
    dm.nxCisZakCin.setMaster(&dm.nxCisZak, u"Zakazka"_s);
    dm.nxCisZakCin.addLookupField(u"NazevLookUp"_s, data::FieldType::String, 100, dm.nxCisCin,
                                  u"CinKod"_s, u"Nazev"_s);

    for (data::TableDataset *documents : {&dm.nxLudrow, &dm.nxLudrowItem}) {
        documents->setIndexName(u"byDefault"_s);
        documents->setTag(1);
    }
    data::TableDataset &exchange = dm.nxLudrow;
    exchange.addCalculatedField(u"NaklStredCalc"_s, data::FieldType::String, 10);
    exchange.events.onCalcFields += [this](data::Dataset &document) {
        // 0 is no failure report, not the records without one.
        const QVariant report = document[u"PorHlas"_s].value();
        // A null PorHlas converts to 0 too and leaves the field empty. Without the test, key 0
        // could find a record in Udrzby that has no report and show its cost centre here.
        document[u"NaklStredCalc"_s] = report.toLongLong() == 0
            ? QVariant()
            : m_sources.value(u"Udrzby"_s, u"byPorHlas"_s, {report}, u"NaklStredisko"_s);
    };
}

} // namespace core::modules::tdmdiag
