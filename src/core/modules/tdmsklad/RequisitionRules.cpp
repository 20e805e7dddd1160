/*
 * Links requisitions to maintenance records, fills in new requisitions and numbers them from their
 * series. A number is composed twice: newRequisition puts a provisional one on the form, and
 * assignNumber composes it again while the requisition is being saved. The second one counts,
 * since another workstation may have used the first in the meantime. The saving steps depend on
 * their order: lock the series row, read it, set the number, advance the counter.
 */
#include "core/modules/tdmsklad/RequisitionRules.h"

#include "core/data/DataModules.h"
#include "core/data/PostErrorHandler.h"
#include "core/data/PostScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/data/BoundWrite.h"
#include "core/modules/tdmobj/FreshReads.h"

namespace core::modules::tdmsklad {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::FieldType;

namespace {

// The installation (a workstation setting naming its code) whose requisitions
// take the record's TypOpr3 instead of its TypOpr5.
const QString repairType3 = u"Stock/RequisitionTypOpr3Installation"_s;

} // namespace

RequisitionRules::RequisitionRules(TDMsklad &dm, tdm::LookupSources &lookUps)
    : m_dm(dm)
    , m_main(dm.modules().get<TDM>())
    , m_series(dm.context().connection, dm.context().table(u"ZadankyRady"_s), u"tblZadankyRady"_s)
{
    // The save searches this dataset of its own, so it does not move the current row of
    // nxZadankyRady.
    m_series.setIndexName(u"byDefault"_s);
    const QString record = u"EvidCisloStroje;DruhUdrzby;ProfPC"_s;
    dm.nxZadankyH.setIndexName(u"byIDstroje"_s);
    dm.nxZadankyH.setMaster(&m_main.fftUdrzbyAll, record);
    dm.nxZadankyR.setIndexName(u"byDefault"_s);
    dm.nxZadankyR.setMaster(&dm.nxZadankyH, u"CisZadanky"_s);
    dm.nxZadankyRady.setIndexName(u"byDefault"_s);
    // These index fields pair by position with the master fields in record: IDstroje with
    // EvidCisloStroje, IDprof with DruhUdrzby, ProfPC with ProfPC.
    dm.tblUdrzbyMatZad.setIndexFieldNames(u"IDstroje;IDprof;ProfPC"_s);
    dm.tblUdrzbyMatZad.setMaster(&m_main.fftUdrzbyAll, record);
    dm.tblHlaseni.setIndexName(u"byPorHlas"_s);
    dm.tblHlaseni.setTag(1);
    addFields(lookUps);

    data::TableDataset &headers = dm.nxZadankyH;
    // A failed save takes the advanced counter back with it.
    m_save = std::make_unique<data::PostScope>(headers, dm.context().connection);
    headers.events.onNewRecord += [this](Dataset &header) { newRequisition(header); };
    headers.events.beforePost += [this](Dataset &header) { beforePost(header); };
    headers.events.afterPost += [this](Dataset &) {
        // The save advanced the counter by direct SQL, so an open series list has to be read again
        // to show it.
        if (m_dm.nxZadankyRady.isActive())
            m_dm.nxZadankyRady.refresh();
    };
}

RequisitionRules::~RequisitionRules() = default;

void RequisitionRules::addFields(tdm::LookupSources &lookUps)
{
    data::TableDataset &headers = m_dm.nxZadankyH;
    lookUps.addLookup(headers, u"KdoVystCalc"_s, u"Uis"_s, u"ByJmeno"_s, u"KdoVyst"_s,
                      u"CELEJMENO"_s);
    headers.addCalculatedField(u"TypOpr5calc1"_s, FieldType::String, 4);
    headers.addCalculatedField(u"TypOpr5calc2"_s, FieldType::String, 6);
    headers.addCalculatedField(u"CisPracPri"_s, FieldType::String, 60);
    headers.events.onCalcFields += [](Dataset &header) {
        const QString type = header[u"TypOpr5"_s].asString();
        // The type is cut into its first four characters and up to six after them: "ABCDEFG" gives
        // "ABCD" and "EFG".
        header[u"TypOpr5calc1"_s] = type.left(4);
        header[u"TypOpr5calc2"_s] = type.mid(4, 6);
        header[u"CisPracPri"_s] = header[u"IDstroje"_s].asString() + u'/'
                                  + header[u"IDprof"_s].asString() + u'/'
                                  + header[u"ProfPC"_s].asString();
    };
    lookUps.addLookups(
        m_dm.nxZadankyR,
        {{u"MJ"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"Jednotka"_s},
         {u"MnozstviCalc"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"Mnozstvi"_s},
         {u"UmisteniCalc"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"Umisteni"_s}});

    // The fields are declared in code, with the sizes RequisitionImport checks against: 40
    // characters for the material and 10 for the store. Change them together.
    data::MemDataset &lines = m_dm.rxFeltrona;
    lines.declareField(u"PorHlas"_s, FieldType::Integer);
    lines.declareField(u"KodMat"_s, FieldType::String, 40);
    lines.declareField(u"Pocet"_s, FieldType::Float);
    lines.declareField(u"Sklad"_s, FieldType::String, 10);
    lookUps.addLookups(
        lines, {{u"NazevMatCalc"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"NazevMat"_s},
                {u"CenaCalc"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"Cena"_s}});
}

QString RequisitionRules::compose(const QString &prefix, int digits, int next)
{
    // Zeros pad the number on the left and a longer one is not cut: prefix "Z" with 4 digits gives
    // "Z0037" for 37 and "Z12345" for 12345. The prefix stays outside arg, so a "%1" in it is not
    // replaced.
    return prefix + u"%1"_s.arg(next, digits, 10, QChar(u'0'));
}

// Only reads the counter, so calling it reserves nothing: two calls in a row can give the same
// number. An unknown series gives an empty string.
QString RequisitionRules::PriradIntCisZad(const QString &rada)
{
    data::TableDataset &series = m_dm.nxZadankyRady;
    tdmobj::openFresh(series);
    if (!series.findKey({rada}))
        return {};
    return compose(series[u"Prefix"_s].asString(), series[u"PocetCislic"_s].asInt(),
                   series[u"DalsiIntCis"_s].asInt());
}

void RequisitionRules::newRequisition(Dataset &header)
{
    const ShellValues &shell = m_dm.shared();
    header[u"DatVyst"_s] = m_dm.context().now();
    header[u"KdoVyst"_s] = m_main.loggedUserName();
    header[u"UISkod"_s] = m_main.loggedUserCode();
    header[u"Rada"_s] = shell.AktRadaZad;
    header[u"TypZad"_s] = shell.AktTypZad;
    // Provisional: assignNumber replaces it if the counter has moved by the time of saving.
    header[u"MnemoCisZadanky"_s] = PriradIntCisZad(shell.AktRadaZad);
    const Dataset &record = m_main.fftUdrzbyAll;
    // A requisition can be started with no maintenance record at hand; PorHlas and TypOpr5 are
    // then left unset.
    if (!record.isActive() || record.isEmpty())
        return;
    header[u"PorHlas"_s] = record[u"PorHlas"_s].value();
    const bool type3 = tdm2::installationRule(m_main, repairType3);
    header[u"TypOpr5"_s] = record[type3 ? u"TypOpr3"_s : u"TypOpr5"_s].value();
}

// The number is checked and the counter advanced inside the requisition's own
// saving transaction, with the series row locked first: two workstations never
// file one number twice, and a failed save leaves the counter as it was.
void RequisitionRules::beforePost(Dataset &header)
{
    // An edited requisition keeps its number and does not touch the counter.
    if (header.state() != Dataset::State::Insert)
        return;
    m_save->run([&] { assignNumber(header); }, {&m_series});
}

void RequisitionRules::assignNumber(Dataset &header)
{
    db::Connection &connection = m_dm.context().connection;
    const QString rada = header[u"Rada"_s].asString();
    // Setting DalsiIntCis to itself changes no value; the write is there to take the row's lock
    // before the read below.
    data::boundWrite(connection, u"ZadankyRady"_s,
                     u"UPDATE {ZadankyRady} SET {DalsiIntCis} = {DalsiIntCis} WHERE {Rada} = ?"_s,
                     {rada});
    // Read anew after the lock. A value read earlier could miss an advance made by another
    // workstation while this one waited.
    tdmobj::openFresh(m_series);
    // With an unknown series the requisition is saved with the number it already has, and no
    // counter moves.
    if (!m_series.findKey({rada}))
        return;
    const QString number =
        compose(m_series[u"Prefix"_s].asString(), m_series[u"PocetCislic"_s].asInt(),
                m_series[u"DalsiIntCis"_s].asInt());
    // If the form showed "Z0041" and another workstation filed it first, the counter now stands at
    // 42 and this requisition becomes "Z0042".
    if (number != header[u"MnemoCisZadanky"_s].asString())
        header[u"MnemoCisZadanky"_s] = number;
    // The step is relative to the stored value and belongs to the number just composed; without it
    // the next requisition would get the same one.
    data::boundWrite(
        connection, u"ZadankyRady"_s,
        u"UPDATE {ZadankyRady} SET {DalsiIntCis} = {DalsiIntCis} + 1 WHERE {Rada} = ?"_s, {rada});
}

} // namespace core::modules::tdmsklad
