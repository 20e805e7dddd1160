/*
 * Completes a newly prepared maintenance record by layering values from several sources onto the
 * shared TDM record set, where later sources win over earlier ones. run drives it: the kind's
 * defaults come first, then the fault's repair type, then the linked report, and after the post a
 * bulk pattern may overwrite part of the result. Child rows go through separate cursors or direct
 * SQL, so the visible task and material sets are reloaded after the commit. The tasks, MTBF and
 * description getters describe the latest run. Report text and quantities are added to what is
 * already there, so run belongs once to each new record.
 */
#include "maintenance/entry/EntryShow.h"

#include "core/text/StoredText.h"
#include "maintenance/entry/EntrySession.h"

#include "core/app/Clock.h"
#include "core/app/ShellValues.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "maintenance/WorkReportDefects.h"
#include "maintenance/entry/EntryRows.h"
#include "maintenance/entry/EntrySession.h"
#include "maintenance/entry/EntryState.h"
#include "maintenance/kinds/KindDescription.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

using core::data::Dataset;
using core::data::TableDataset;

// The name becomes part of the SQL text, because a column cannot be a bound parameter. Pass only
// fixed column names, never user input.
QVariant param(const core::db::Connection &db, const QString &name)
{
    return db.scalar(u"SELECT %1 FROM Param"_s.arg(name));
}

} // namespace

EntryShow::EntryShow(core::data::DataModules &modules)
    : m_modules(modules)
{
}

void EntryShow::run(const EntryState &state, const core::BulkEntryBatch &batch)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    TableDataset &record = dm.fftUdrzbyAll;
    // Cleared first because kindDefaults counts tasks upwards and returns early for an unknown
    // kind, which would otherwise leave the previous entry's results in the getters.
    m_tasks = 0;
    m_mtbf.reset();
    m_kindDescription.clear();
    try {
        core::db::SaveScope scope(m_modules.context().connection);
        // A record already in edit keeps its unposted values and they are posted together with the
        // defaults below.
        if (!record.isEditing())
            record.edit();
        bool descriptionToNote = false;
        QString description;
        kindDefaults(descriptionToNote, description);
        faultRepairType();
        reportDefaults();
        // Comes after reportDefaults, so the kind's text ends the note. With note "A", report text
        // "B" and description "C" the result is "ABC"; no separator is inserted.
        if (descriptionToNote && !description.isEmpty()) {
            const QString note = record[u"Poznamka"_s].asString();
            record[u"Poznamka"_s] = note + description;
        }
        // Derived only once the note is complete, and before the post so that both are stored
        // together. simplified turns line breaks and runs of spaces into single spaces, and a
        // short text already present is kept.
        if (record[u"Popis40"_s].asString().isEmpty())
            record[u"Popis40"_s] =
                kinds::KindDescription::popis40(record[u"Poznamka"_s].asString().simplified());
        record.post();
        loginNote();
        // All four conditions must hold. The pattern comes after the post and therefore replaces
        // values that the steps above worked out.
        if (batch.passed > 0 && batch.pattern && state.flags().bulkMarker == u"A"_s
            && core::modules::tdm2::installationRule(m_modules.get<core::modules::TDM>(),
                                                     u"EntryBulkPatternInstallation"_s))
            patternCopy(batch);
        // The bulk run's "N": the record is one not performed.
        if (state.isBulkNotPerformed()) {
            NotPerformed::run(m_modules);
            // Overrides whatever the kind or its repair type said about MTBF.
            m_mtbf = false;
        }
        scope.commit();
    } catch (...) {
        // The scope ended when the exception left the try block, so the record is reread after the
        // transaction is over and the caller still receives the original exception.
        reread(record);
        throw;
    }
    for (TableDataset *rows : {&dm2.fftUkonyUdrzby, &dm2.fftUdrzbyMat})
        rows->isActive() ? rows->refresh() : rows->open();
    record.edit();
}

// Returns through its two parameters what run needs for the note. For an unknown kind both keep
// the caller's values, no task is added and MTBF stays undecided.
void EntryShow::kindDefaults(bool &descriptionToNote, QString &description)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    const core::db::Connection &db = m_modules.context().connection;
    Dataset &record = dm.fftUdrzbyAll;
    const QString kindName = record[u"DruhUdrzby"_s].asString();
    auto kinds = ownCursor(m_modules, u"StupneUdrzby"_s, u"byNazevAsc"_s);
    if (!kinds->findKey({kindName}))
        return;
    const Dataset &kind = *kinds;
    record[u"TypProstoje"_s] = kind[u"TypProstoje"_s].value();
    if (const QString downtime = kind[u"TypProstoje"_s].asString(); !downtime.isEmpty()) {
        auto type = db.select(u"SELECT JePorucha FROM CisProstoj WHERE Typ = ?"_s, {downtime});
        if (type->next())
            m_mtbf = type->value(0).toBool();
    }
    if (!kind[u"Partner"_s].asString().isEmpty())
        record[u"Partner"_s] = kind[u"Partner"_s].value();
    record[u"TypOpr1"_s] = kind[u"TypOpr1"_s].value();
    const QString type1 = record[u"TypOpr1"_s].asString();
    if (!type1.isEmpty()) {
        // The repair type outranks the kind, but only when it names a downtime type; otherwise its
        // NaplnitMTBF is ignored too. For example, a kind whose downtime is a failure gives true,
        // and a repair type with a downtime type and NaplnitMTBF 0 turns that into false.
        auto type =
            db.select(u"SELECT TypProstoje, NaplnitMTBF FROM TypOpr1 WHERE Typ1 = ?"_s, {type1});
        if (type->next() && !type->value(0).toString().isEmpty()) {
            record[u"TypProstoje"_s] = type->value(0);
            m_mtbf = type->value(1).toBool();
        }
    }
    // With JeHierTypOpr set, levels 2 to 6 stay as they are. Otherwise JeTypOprVazby decides where
    // copying starts: levels 4 to 6 when set, 2 to 6 when not. Empty levels of the kind are copied
    // as well and clear the record's value.
    if (!param(db, u"JeHierTypOpr"_s).toBool()) {
        const int first = param(db, u"JeTypOprVazby"_s).toBool() ? 4 : 2;
        for (int level = first; level <= 6; ++level)
            record[u"TypOpr%1"_s.arg(level)] = kind[u"TypOpr%1"_s.arg(level)].value();
    }
    // A zero here means the kind sets no value, so the record keeps its own. The same holds for
    // the planned minutes below.
    if (kind[u"Prostoj"_s].asFloat() > 0)
        record[u"Prostoj"_s] = kind[u"Prostoj"_s].value();
    if (kind[u"TrvaniMin"_s].asFloat() > 0)
        record[u"TrvaniMinPlan"_s] = kind[u"TrvaniMin"_s].value();
    descriptionToNote = kind[u"JeKopiePopisDoPozn"_s].asBool();
    m_kindDescription = kind[u"Popis"_s].asString();
    description = core::text::plainTextOf(kind[u"Popis"_s].asString());

    // The kind's tasks; the set-up emptied the record's.
    auto tasks = ownCursor(m_modules, u"UkonyDrUdr"_s, u"byDefault"_s);
    auto recordTasks = ownCursor(m_modules, u"UkonyUdrzby"_s, u"byDefault"_s);
    tasks->setRange({kindName}, {kindName});
    for (tasks->first(); !tasks->eof(); tasks->next()) {
        const Dataset &task = *tasks;
        Dataset &row = *recordTasks;
        row.append();
        row[u"IDstroje"_s] = record[u"EvidCisloStroje"_s].value();
        row[u"IDprof"_s] = kindName;
        row[u"ProfPC"_s] = record[u"ProfPC"_s].value();
        for (const QString &name : {u"KodUkon"_s, u"NazevUkon"_s, u"Format"_s, u"hBool"_s})
            row[name] = task[name].value();
        // Number, date and text defaults are set only when the kind's task really has one, so the
        // other fields of the new row are left unassigned.
        if (task[u"hNum"_s].asFloat() > 0)
            row[u"hNum"_s] = task[u"hNum"_s].value();
        if (!task[u"hDate"_s].isNull() && task[u"hDate"_s].asDateTime().isValid())
            row[u"hDate"_s] = task[u"hDate"_s].value();
        for (const QString &name : {u"hStr40"_s, u"hMemo"_s})
            if (!task[name].asString().isEmpty())
                row[name] = task[name].value();
        row[u"Datum"_s] = record[u"Datum"_s].value();
        row.post();
        ++m_tasks;
    }
}

// Takes the first fault by row_seq that has a code found in the catalogue; later faults are not
// tried, even if the first yields no level or value. Running after kindDefaults lets it replace
// the kind's repair type at that level.
void EntryShow::faultRepairType()
{
    Dataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    const core::db::Connection &db = m_modules.context().connection;
    auto fault = db.select(
        u"SELECT c.KamDoTypOpr, c.TypOpr FROM DenVykR d JOIN CisZavPrVyk c ON c.Typ = d.KodZavady"
        " WHERE d.EvidCislo = ? AND d.IDprof = ? AND d.ProfPC = ? AND d.KodZavady <> ''"
        " ORDER BY d.row_seq"_s,
        {record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
         record[u"ProfPC"_s].value()});
    if (!fault->next())
        return;
    const int level = WorkReportDefects::repairTypeLevel(fault->value(0).toString());
    const QString value = fault->value(1).toString();
    if (level > 0 && !value.isEmpty())
        record[u"TypOpr%1"_s.arg(level)] = value;
}

void EntryShow::reportDefaults()
{
    Dataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    const int report = record[u"PorHlas"_s].asInt();
    if (report <= 0)
        return;
    const core::db::Connection &db = m_modules.context().connection;
    // The setting governs the note and TypOpr7 only; the material below is taken over either way.
    if (param(db, u"KopieDoPozn"_s).toBool()) {
        auto found = db.select(u"SELECT Popis, TypOpr7 FROM Hlaseni WHERE PorHlas = ?"_s, {report});
        if (found->next()) {
            if (!found->value(1).toString().isEmpty())
                record[u"TypOpr7"_s] = found->value(1);
            record[u"Poznamka"_s] = record[u"Poznamka"_s].asString() + found->value(0).toString();
        }
    }
    // The report's material adds to the record's line of the same code.
    auto reportMaterial = ownCursor(m_modules, u"HlaseniMat"_s, u"byDefault"_s);
    auto material = ownCursor(m_modules, u"UdrzbyMat"_s, u"byDefault"_s);
    const QVariantList key{record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
                           record[u"ProfPC"_s].value()};
    reportMaterial->setRange({report}, {report});
    for (reportMaterial->first(); !reportMaterial->eof(); reportMaterial->next()) {
        const QVariant code = (*reportMaterial)[u"KodMat"_s].value();
        const double quantity = (*reportMaterial)[u"Mnozstvi"_s].asFloat();
        // Limits the search to this record's material, including lines added earlier in this loop.
        // A record line of 2 and report lines of 3 and 1 with the same code end as one line of 6.
        material->setRange(key, key);
        if (material->locate(u"KodMat"_s, {code})) {
            material->edit();
            (*material)[u"Mnozstvi"_s] = (*material)[u"Mnozstvi"_s].asFloat() + quantity;
        } else {
            material->append();
            for (int i = 0; i < 3; ++i)
                (*material)[QStringList{u"IDstroje"_s, u"IDprof"_s, u"ProfPC"_s}.at(i)] = key.at(i);
            (*material)[u"KodMat"_s] = code;
            (*material)[u"Mnozstvi"_s] = quantity;
            (*material)[u"Datum"_s] = record[u"Datum"_s].value();
        }
        material->post();
    }
}

// Overwrites the record's own fields with the pattern's, empty ones included, then merges
// professions and workers. If the pattern record no longer exists, nothing is copied at all.
void EntryShow::patternCopy(const core::BulkEntryBatch &batch)
{
    TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    const core::db::Connection &db = m_modules.context().connection;
    const QVariantList pattern{batch.patternMachine, batch.patternKind, batch.patternPc};
    QStringList fields{u"Datum"_s,  u"DatKonec"_s,  u"Zacatek"_s,  u"Konec"_s,
                       u"Trvani"_s, u"TrvaniMin"_s, u"Poznamka"_s, u"Popis40"_s};
    for (int level = 1; level <= 7; ++level)
        fields << u"TypOpr%1"_s.arg(level);
    auto found = db.select(u"SELECT "_s + fields.join(u", "_s)
                               + u" FROM Udrzby WHERE EvidCisloStroje = ? AND DruhUdrzby = ? "
                                 "AND ProfPC = ?"_s,
                           pattern);
    if (!found->next())
        return;
    record.edit();
    // The select list was joined from the same fields list, so column i belongs to field i; a
    // field added to the list is both read and written.
    for (int i = 0; i < fields.size(); ++i)
        record[fields[i]] = found->value(i);
    record.post();
    const QVariantList key{record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
                           record[u"ProfPC"_s].value()};
    const QString ofRecord = u" WHERE IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s;
    auto professions =
        db.select(u"SELECT KodProfs, Hodiny, PocPrac, Datum, Minuty, ZodProfese FROM UdrzbyProfs"_s
                      + ofRecord,
                  pattern);
    while (professions->next()) {
        const QVariant code = professions->value(0);
        // Column 0 is the code and part of the row's key, so only columns 1 to 5 are values. Five
        // values, three key parts and the code fill the nine placeholders in the same order for
        // both the update and the insert.
        QVariantList values;
        for (int i = 1; i < 6; ++i)
            values << professions->value(i);
        if (db.exec(u"SELECT 1 FROM UdrzbyProfs"_s + ofRecord + u" AND KodProfs = ?"_s,
                    key + QVariantList{code})
                .next())
            db.exec(u"UPDATE UdrzbyProfs SET Hodiny = ?, PocPrac = ?, Datum = ?, Minuty = ?, "
                    "ZodProfese = ?"_s
                        + ofRecord + u" AND KodProfs = ?"_s,
                    values + key + QVariantList{code});
        else
            db.exec(u"INSERT INTO UdrzbyProfs (Hodiny, PocPrac, Datum, Minuty, ZodProfese, "
                    "IDstroje, IDprof, ProfPC, KodProfs) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                    values + key + QVariantList{code});
        // The pattern's workers the record does not have yet.
        auto workers = db.select(u"SELECT OsobniCislo, Hodiny, Datum, ZodOsoba, Minuty, HodSazba, "
                                 "CasOd, CasDo, Popis FROM UdrzbyPrac"_s
                                     + ofRecord + u" AND KodProfs = ?"_s,
                                 pattern + QVariantList{code});
        while (workers->next()) {
            // A worker counts as present by person, day and start time under whichever profession,
            // and that row is left unchanged, whereas an existing profession row is updated.
            if (db.exec(u"SELECT 1 FROM UdrzbyPrac"_s + ofRecord
                            + u" AND OsobniCislo = ? AND Datum = ? AND CasOd = ?"_s,
                        key + QVariantList{workers->value(0), workers->value(2), workers->value(6)})
                    .next())
                continue;
            QVariantList row;
            // The nine selected columns, the three key parts and the profession code must match
            // the thirteen insert columns in order.
            for (int i = 0; i < 9; ++i)
                row << workers->value(i);
            db.exec(u"INSERT INTO UdrzbyPrac (OsobniCislo, Hodiny, Datum, ZodOsoba, Minuty, "
                    "HodSazba, CasOd, CasDo, Popis, IDstroje, IDprof, ProfPC, KodProfs) VALUES "
                    "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                    row + key + QVariantList{code});
        }
    }
}

// Called within run's transaction, so a failure here also undoes the defaults posted before it.
void EntryShow::loginNote()
{
    appendLoginLine(m_modules, tr(" Zápis údržby START: "));
}

} // namespace maintenance::entry
