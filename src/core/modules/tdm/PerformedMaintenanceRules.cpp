/*
 * Construction hooks handlers onto the datasets of TDM, and from then on the work is driven by
 * their events. A changed field fills its dependent fields at once; posting stamps the record and,
 * for an edited one, compares new values with old ones to decide what its rows must take. Those
 * rows are reached through the class's own cursors, walked inside m_save. A change of downtime
 * takes two steps that share m_mtbfPending: validation sets it while the old value can still be
 * read, and the change that follows consumes it.
 */
#include "core/modules/tdm/PerformedMaintenanceRules.h"

#include "core/data/Abort.h"
#include "core/data/FieldWriteBatch.h"
#include "core/data/Guards.h"
#include "core/modules/MaintenanceCosts.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm/MtbfRegister.h"
#include "core/modules/tdm/RangeWalk.h"
#include "core/services/Money.h"

#include <cmath>

namespace core::modules::tdm {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

namespace {

// The record and its worker rows hold these fields under the same names, so beforePost can collect
// the changed names and carryToRows can copy by name.
const QStringList repairTypes{u"TypOpr1"_s, u"TypOpr2"_s, u"TypOpr3"_s,
                              u"TypOpr4"_s, u"TypOpr5"_s, u"TypOpr6"_s};

// Hours to whole minutes, halves to even.
QVariant minutes(const Field &hours)
{
    // 0.375 h is 22.5 minutes and gives 22, 0.625 h is 37.5 minutes and gives 38. Empty hours give
    // an empty value, not zero.
    return hours.isNull() ? QVariant() : QVariant(qint64(std::nearbyint(hours.asFloat() * 60)));
}

// The value the record had in the store (its key while it is edited).
QVariant stored(const Dataset &record, const QString &field)
{
    return record.state() == Dataset::State::Edit ? record[field].oldValue()
                                                  : record[field].value();
}

} // namespace

PerformedMaintenanceRules::PerformedMaintenanceRules(TDM &dm)
    : m_dm(dm)
    , m_professions(dm.context().connection, dm.context().table(u"UdrzbyProfs"_s),
                    u"tblUdrzbyProfsZapis"_s)
    , m_workers(dm.context().connection, dm.context().table(u"UdrzbyPrac"_s),
                u"tblUdrzbyPracZapis"_s)
    , m_material(dm.context().connection, dm.context().table(u"UdrzbyMat"_s),
                 u"tblUdrzbyMatZapis"_s)
    , m_tasks(dm.context().connection, dm.context().table(u"UkonyUdrzby"_s),
              u"tblUkonyUdrzbyZapis"_s)
    , m_downtimeTypes(dm.context().connection, dm.context().table(u"CisProstoj"_s),
                      u"tblCisProstojPorucha"_s)
    , m_save(dm.fftUdrzbyAll, dm.context().connection)
    , m_fields(dm)
{
    // The handlers added from here on capture this object, so it has to live as long as these
    // datasets raise events.
    data::TableDataset &records = dm.fftUdrzbyAll;
    records.setIndexName(u"byDatumAsc"_s);
    records.setIdentificationFields(u"EvidCisloStroje;DruhUdrzby;ProfPC"_s);
    for (data::TableDataset *rows : {&m_professions, &m_workers, &m_material, &m_tasks})
        rows->setIndexName(u"byDefault"_s);
    m_downtimeTypes.setIndexName(u"byDefault"_s);

    records.events.beforeEdit += [this](Dataset &record) {
        if (!m_dm.kindRights.KontrolaDrUdrRights(record[u"DruhUdrzby"_s].asString()))
            data::refuse(m_dm.context().prompt,
                         TDM::tr("Nemáte přiděleno právo na tento druh údržby!"));
    };
    // The save transaction is opened last, so no refusal leaves it open.
    records.events.beforePost += [this](Dataset &record) { beforePost(record); };
    setUpFields();
    setUpWorkTimes();
    setUpDocuments();
}

void PerformedMaintenanceRules::setUpDocuments()
{
    // The documents follow the current record: the three index fields pair by position with the
    // record's three key fields. nxDokProvUdrAll gets the same order but no master, so it is not
    // narrowed to one record.
    data::TableDataset &documents = m_dm.nxDokProvUdr;
    documents.setIndexFieldNames(u"IDstroje;IDprof;ProfPC"_s);
    documents.setMaster(&m_dm.fftUdrzbyAll, u"EvidCisloStroje;DruhUdrzby;ProfPC"_s);
    documents.setIdentificationFields(u"IDstroje;IDprof;ProfPC;FileName"_s);
    m_dm.nxDokProvUdrAll.setIndexFieldNames(u"IDstroje;IDprof;ProfPC"_s);
    // The lock is read from the maintenance record, not from the document row. A closed dataset or
    // one at its end has no record to read Zamek from, so these tests come first and let the
    // change through.
    const auto refuseLocked = [this](Dataset &) {
        const Dataset &record = m_dm.fftUdrzbyAll;
        if (record.isActive() && !record.eof() && record[u"Zamek"_s].asBool())
            data::refuse(m_dm.context().prompt, TDM::tr("Věta je zamčená. Nelze provést!"));
    };
    documents.events.beforeInsert += refuseLocked;
    documents.events.beforeEdit += refuseLocked;
    documents.events.beforeDelete += refuseLocked;
}

// Parameters are reread on each change, so a prefix changed meanwhile is used. With prefix "9",
// TypOpr2 "3" and a cost centre number "120" the job number becomes "93120".
void PerformedMaintenanceRules::repairTypeChanged(Dataset &record)
{
    data::TableDataset &param = m_dm.fftParam;
    if (!param.isActive())
        param.open();
    param.refresh();
    const QString prefix =
        param.isEmpty() ? QString() : param[u"PevnePredcisliZakUdrzby"_s].asString();
    // Without a parameter row or a prefix, CisZak keeps what it holds.
    if (prefix.isEmpty())
        return;
    record[u"CisZak"_s] =
        QString(prefix + record[u"TypOpr2"_s].asString() + m_fields.costCentreNumber(record));
}

void PerformedMaintenanceRules::setUpWorkTimes()
{
    data::MemDataset &times = m_dm.rxUdrzbyPrac;
    times.declareField(u"Datum"_s, data::FieldType::DateTime);
    times.declareField(u"CasOd"_s, data::FieldType::Time);
    times.declareField(u"CasDo"_s, data::FieldType::Time);
    times.addCalculatedField(u"Hodiny"_s, data::FieldType::Float);
    times.events.onCalcFields += [](Dataset &row) {
        const QTime from = row[u"CasOd"_s].asTime();
        // Only the start decides whether there are hours at all; the end goes to spanHours as it
        // is.
        if (row[u"CasOd"_s].isNull() || !from.isValid()) {
            row[u"Hodiny"_s].clear();
            return;
        }
        // A shift ending at midnight runs to the end of its day.
        row[u"Hodiny"_s] = MaintenanceCosts::spanHours(from, row[u"CasDo"_s].asTime());
    };
}

void PerformedMaintenanceRules::setUpFields()
{
    data::TableDataset &records = m_dm.fftUdrzbyAll;
    records[u"Trvani"_s].onChange += [](Field &f) { f.dataset()[u"TrvaniMin"_s] = minutes(f); };
    records[u"TypOpr2"_s].onChange += [this](Field &f) { repairTypeChanged(f.dataset()); };

    records[u"Prostoj"_s].onValidate += [this](Field &f, const QVariant &newValue) {
        // Only a real change of a breakdown's downtime asks for an MTBF row.
        const double before = f.asFloat();
        // Compared in hundredths: 1.50 to 1.504 is 150 both times and no change, 1.50 to 1.51 is
        // one.
        const bool changed =
            std::nearbyint(before * 100) != std::nearbyint(newValue.toDouble() * 100);
        // Forgets a request left by an earlier validation whose change never followed.
        m_mtbfPending.reset();
        // A first entry, with nothing above zero before it, asks for no row. isBreakdown stands
        // last because it reads a table.
        if (m_mtbf && changed && before > 0 && m_mtbf->mtbfWanted() && isBreakdown(f.dataset()))
            m_mtbfPending = before;
    };
    records[u"Prostoj"_s].onChange += [this](Field &f) {
        Dataset &record = f.dataset();
        record[u"ProstojNaklady"_s].setValue(
            services::Money::product(f.asFloat(), record[u"CenaProstoje"_s].asMoney()));
        record[u"ProstojMin"_s] = minutes(f);
        // The request is taken out before the register is called, so a further change of Prostoj
        // made during that call does not find it again. Cost and minutes are already set by then.
        if (!std::exchange(m_mtbfPending, std::nullopt) || !m_mtbf)
            return;
        m_mtbf->NaplnMTBFClick();
        // Whoever is changing the field goes on writing to the record, so it must be in edit again
        // if the call ended that.
        if (!record.isEditing())
            record.edit();
    };

    // The write is stopped by an exception, with no message from this handler.
    for (const QString &name : {u"Zamek"_s, u"UISzamek"_s}) {
        records[name].onValidate += [this](Field &, const QVariant &) {
            if (!m_dm.lockWritePermitted())
                throw data::Abort();
        };
    }
}

// An empty type or one not found in the list is no breakdown. The list is refreshed when already
// open, so a changed JePorucha counts without reopening it.
bool PerformedMaintenanceRules::isBreakdown(const Dataset &record)
{
    const QString type = record[u"TypProstoje"_s].asString();
    if (type.isEmpty())
        return false;
    if (!m_downtimeTypes.isActive())
        m_downtimeTypes.open();
    else
        m_downtimeTypes.refresh();
    return m_downtimeTypes.findKey({type}) && m_downtimeTypes[u"JePorucha"_s].asBool();
}

void PerformedMaintenanceRules::beforePost(Dataset &record)
{
    {
        // The stamps are one change: the calculated fields are filled once.
        const data::FieldWriteBatch batch(record);
        // Stamped ahead of the state test below, so new records get their stamp too.
        record[u"KdyEdit"_s] = m_dm.context().now();
        record[u"KdoEdit"_s] = m_dm.loggedUserName();
    }
    // Carrying starts from old values, which only an edited record has.
    if (record.state() != Dataset::State::Edit)
        return;
    // What the record's rows take from it; a save that changes neither (a
    // recalculation of its costs) needs no scope around its own write.
    const Field &date = record[u"Datum"_s];
    const bool dateChanged = date.value() != date.oldValue();
    QStringList changedTypes;
    for (const QString &name : repairTypes) {
        if (record[name].value() != record[name].oldValue())
            changedTypes.append(name);
    }
    if (dateChanged || !changedTypes.isEmpty())
        m_save.run([&] { carryToRows(record, dateChanged, changedTypes); },
                   {&m_professions, &m_workers, &m_material, &m_tasks});
}

void PerformedMaintenanceRules::carryToRows(Dataset &record, bool dateChanged,
                                            const QStringList &changedTypes)
{
    // The rows still stand under the key in the store. If a key field is edited in the same save,
    // the new key would miss them.
    const QVariantList key{stored(record, u"EvidCisloStroje"_s), stored(record, u"DruhUdrzby"_s),
                           stored(record, u"ProfPC"_s)};
    if (dateChanged) {
        const QVariant newDate = record[u"Datum"_s].value();
        const auto setDate = [&newDate](data::TableDataset &row) { row[u"Datum"_s] = newDate; };
        editRange(m_professions, key, setDate);
        // Worker rows keep their own days unless the entry form is open.
        if (m_dm.ZapisUdrzbyOtevren)
            editRange(m_workers, key, setDate);
        editRange(m_material, key, setDate);
        editRange(m_tasks, key, setDate);
    }
    if (!changedTypes.isEmpty()) {
        // Of the rows, only the workers take the repair types, and only those that changed: when
        // just TypOpr2 differs, a worker row keeps its own TypOpr1. With the entry form open and
        // the date changed as well, the workers are walked twice.
        editRange(m_workers, key, [&](data::TableDataset &row) {
            for (const QString &name : changedTypes)
                row[name] = record[name].value();
        });
    }
}

} // namespace core::modules::tdm
