/*
 * Keeps the worker rows of a maintenance record consistent while they are edited on two cursors,
 * one limited to a profession and one spanning the record. The constructor links the cursors to
 * their masters and attaches the same handlers to both. Field changes derive other fields in a
 * chain: times give hours and hours give minutes, while a weekend date gives a surcharge and the
 * surcharge a rate. Checks that need the whole row wait until just before the post, where a newly
 * set responsible worker also clears the flag on the others.
 */
#include "core/modules/tdm2/RecordWorkerRules.h"

#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/Guards.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdm2/CodeListCheck.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/modules/tdm2/MaintenanceScreens.h"
#include "core/modules/tdm2/RecordKey.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "core/services/DayFraction.h"
#include "core/services/Money.h"

#include <cmath>

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

namespace {

// The fields of this key and of the row key below match by position: newRow splits both and copies
// the first to the first, and so on. Reordering one without the other would put values in the
// wrong fields.
const QString recordKey = u"EvidCisloStroje;DruhUdrzby;ProfPC"_s;
const QString rowKey = u"IDstroje;IDprof;ProfPC"_s;
const QString professionKey = u"IDstroje;IDprof;ProfPC;KodProfs"_s;
const QStringList repairTypes{u"TypOpr1"_s, u"TypOpr2"_s, u"TypOpr3"_s,
                              u"TypOpr4"_s, u"TypOpr5"_s, u"TypOpr6"_s};

// Midnight as an end is the last minute of the day.
QTime endOfRow(QTime to)
{
    // An invalid time stands for an empty end. Without this rule a row from 22:00 to 00:00 would
    // seem to end before it starts.
    return !to.isValid() || to == QTime(0, 0) ? QTime(23, 59) : to;
}

// The two text parts of the key are compared without regard to case, so "ab1" and "AB1" name the
// same record.
bool sameRecord(const Dataset &a, const Dataset &b)
{
    return a[u"IDstroje"_s].asString().compare(b[u"IDstroje"_s].asString(), Qt::CaseInsensitive) == 0
           && a[u"IDprof"_s].asString().compare(b[u"IDprof"_s].asString(), Qt::CaseInsensitive) == 0
           && a[u"ProfPC"_s].asLargeInt() == b[u"ProfPC"_s].asLargeInt();
}

} // namespace

// One of the two editable cursors with its questionnaire, its register tab
// and whether its date falls back to the profession's.
struct RecordWorkerRules::Cursor
{
    Cursor(data::TableDataset &rows, data::TableDataset &questionnaire,
           MaintenanceScreens::Tab tab, bool underProfession, db::Connection &connection)
        : rows(rows)
        , questionnaire(questionnaire)
        , tab(tab)
        , underProfession(underProfession)
        , save(rows, connection)
    {
    }

    data::TableDataset &rows;
    data::TableDataset &questionnaire;
    MaintenanceScreens::Tab tab;
    bool underProfession;
    data::PostScope save;
};

RecordWorkerRules::RecordWorkerRules(TDM2 &dm, tdm::LookupSources &lookUps)
    : m_dm(dm)
    , m_main(dm.modules().get<TDM>())
    , m_lookUps(lookUps)
    , m_guards(m_main, dm.context().prompt)
    , m_rows(dm.context().connection, dm.context().table(u"UdrzbyPrac"_s), u"tblUdrzbyPracZod"_s)
{
    m_rows.setIndexName(u"byDefault"_s);
    dm.fftUdrzbyPrac.setIndexFieldNames(professionKey);
    // Four key fields tie this cursor to one profession row. The second cursor below has the same
    // master but leaves out KodProfs, so it shows the workers of the whole record.
    dm.fftUdrzbyPrac.setMaster(&dm.fftUdrzbyProfs, professionKey);
    dm.fftUdrzbyPrac2.setIndexFieldNames(rowKey);
    dm.fftUdrzbyPrac2.setMaster(&dm.fftUdrzbyProfs, rowKey);
    dm.fftUdrzbyPracAll.setIndexName(u"byDefault"_s);
    dm.tblUdrzbyPracFind.setIndexFieldNames(professionKey);
    dm.tblUdrzbyPracFind.setMaster(&dm.fftUdrzbyProfs, professionKey);
    dm.tblUdrzbyPrac2.setIndexName(u"byCasOd"_s);
    dm.tblUdrzbyPrac2.setMaster(&m_main.fftUdrzbyAll, recordKey);
    // The cost recalculation reads every worker of the record here once.
    m_lookUps.addLookups(dm.tblUdrzbyPrac2, {{u"HodSazbaLookUp"_s, u"Pracovnici"_s,
                                              u"byOsobniCislo"_s, u"OsobniCislo"_s,
                                              u"HodSazba"_s}});
    // The index starts with worker and date, which the two-value range in checkOtherMaintenance
    // relies on.
    dm.tblUdrzbyPracKontrola.setIndexName(u"byOC&Datum"_s);
    // Adding the worker to the key makes each questionnaire cursor follow the current worker row,
    // and hasQuestionnaire depends on that.
    const QString questionnaireKey = professionKey + u";OsobniCislo"_s;
    dm.fftDotazBRC.setIndexFieldNames(questionnaireKey);
    dm.fftDotazBRC.setMaster(&dm.fftUdrzbyPrac, questionnaireKey);
    dm.fftDotazBRC2.setIndexFieldNames(questionnaireKey);
    dm.fftDotazBRC2.setMaster(&dm.fftUdrzbyPrac2, questionnaireKey);

    data::TableDataset &patterns = dm.nxUdrzbyPracVzor;
    patterns.setIndexFieldNames(u"KodUIS"_s);
    patterns.setMaster(&m_main.fftUISall, u"KODUIS"_s);
    patterns.events.onNewRecord += [this](Dataset &pattern) {
        pattern[u"Datum"_s] = QDateTime(m_dm.context().now().date(), QTime(0, 0));
    };
    // A pattern row is stored as soon as it is inserted, so the date set above has to be in place
    // by then.
    patterns.events.afterInsert += [](Dataset &pattern) { pattern.post(); };

    db::Connection &connection = dm.context().connection;
    using Tab = MaintenanceScreens::Tab;
    // The handlers keep references to these objects. Holding them by pointer keeps their addresses
    // fixed when the vector grows.
    m_cursors.push_back(std::make_unique<Cursor>(dm.fftUdrzbyPrac, dm.fftDotazBRC,
                                                 Tab::ProfessionWorkers, true, connection));
    m_cursors.push_back(std::make_unique<Cursor>(dm.fftUdrzbyPrac2, dm.fftDotazBRC2, Tab::Workers,
                                                 false, connection));
    for (const auto &cursor : m_cursors)
        attach(*cursor);
}

// Defined here because destroying the vector needs the complete Cursor type, which the header only
// declares.
RecordWorkerRules::~RecordWorkerRules() = default;

// Handlers that behave alike on both cursors take just the row. The others also capture the
// cursor, for its questionnaire, its tab or its date fallback.
void RecordWorkerRules::attach(Cursor &cursor)
{
    data::TableDataset &rows = cursor.rows;
    rows.setIdentificationFields(u"OsobniCislo"_s);
    m_lookUps.addLookups(
        rows, {{u"ProfsNazevLookUp"_s, u"Profese"_s, u"byDefault"_s, u"KodProfs"_s,
                u"NazevProfs"_s},
               {u"JmenoLookUp"_s, u"Pracovnici"_s, u"byOsobniCislo"_s, u"OsobniCislo"_s,
                u"Jmeno"_s},
               {u"PrijmeniLookUp"_s, u"Pracovnici"_s, u"byOsobniCislo"_s, u"OsobniCislo"_s,
                u"Prijmeni"_s},
               {u"HodSazbaLookUp"_s, u"Pracovnici"_s, u"byOsobniCislo"_s, u"OsobniCislo"_s,
                u"HodSazba"_s}});

    rows.events.beforeInsert += [this](Dataset &) { m_guards.checkRecord(); };
    rows.events.onNewRecord += [this, &cursor](Dataset &row) { newRow(cursor, row); };
    rows.events.beforeEdit += [this](Dataset &row) {
        m_guards.checkRecord();
        // A bulk change of workers skips the worker right here and again in beforePost. The record
        // check above still applies.
        if (!m_dm.HromadnaZmenaPrac)
            checkWorkerRight(row);
    };
    rows.events.beforeDelete += [this, &cursor](Dataset &row) { beforeDelete(cursor, row); };
    rows.events.beforePost += [this, &cursor](Dataset &row) { beforePost(cursor, row); };
    rows.events.afterPost += [this](Dataset &) { afterPost(); };

    rows[u"OsobniCislo"_s].onChange += [this](Field &worker) { workerChanged(worker); };
    rows[u"Hodiny"_s].onChange += [this, &cursor](Field &hours) { hoursChanged(cursor, hours); };
    rows[u"CasOd"_s].onChange += [this](Field &time) { timesChanged(time); };
    rows[u"CasDo"_s].onChange += [this](Field &time) { timesChanged(time); };
    rows[u"Datum"_s].onChange += [this](Field &date) { dateChanged(date); };
    rows[u"Minuty"_s].onChange += [this](Field &f) { checkFixed(f.dataset()); };
    rows[u"Smena"_s].onChange += [this](Field &f) { checkFixed(f.dataset()); };
    rows[u"Pripl"_s].onValidate += [this](Field &, const QVariant &code) {
        // An empty code is valid and means no surcharge; surchargeChanged then restores the plain
        // rate.
        if (code.toString().isEmpty())
            return;
        if (m_lookUps
                .value(u"PracPriplatky"_s, u"byDefault"_s, {code}, u"Pripl"_s)
                .isNull())
            data::refuse(m_dm.context().prompt, TDM2::tr("Není v číselníku!"));
    };
    rows[u"Pripl"_s].onChange += [this](Field &surcharge) { surchargeChanged(surcharge); };
    rows[u"DPH"_s].onChange += [this](Field &rate) {
        CodeListCheck(m_dm.modules().get<TDMdiag>().nxCisDPH, u"DPH"_s, m_dm.context().prompt)
            .check(rate, u"UdrzbyPracDPH (CisDPH)"_s);
    };
    rows[u"ZodOsoba"_s].onChange += [this](Field &flag) { responsibleChanged(flag); };
}

void RecordWorkerRules::newRow(const Cursor &cursor, Dataset &row)
{
    const Dataset &record = m_main.fftUdrzbyAll;
    // A record without professions gives its list of all workers no key:
    // the row is the record's whatever profession it gets.
    const QStringList rowFields = rowKey.split(u';');
    const QStringList recordFields = recordKey.split(u';');
    for (qsizetype i = 0; i < rowFields.size(); ++i) {
        // Values the row already has from its master are kept, and just the gaps are filled. At
        // position 0 EvidCisloStroje goes to IDstroje, at position 1 DruhUdrzby goes to IDprof.
        if (row[rowFields.at(i)].isNull())
            row[rowFields.at(i)] = record[recordFields.at(i)].value();
    }
    for (const QString &type : repairTypes)
        row[type] = record[type].value();
    for (const QString &name : {u"RizikoS"_s, u"NaklStredisko"_s}) {
        // An empty value on the record does not overwrite what the new row already holds.
        if (!record[name].asString().isEmpty())
            row[name] = record[name].value();
    }
    const QVariant vat = setting(m_main, u"ImplDPH"_s);
    if (!vat.isNull())
        row[u"DPH"_s] = vat;
    const MaintenanceScreens &screens = m_dm.screens();
    // A row added on the register tab that belongs to this cursor is dated today. Added from
    // anywhere else, it takes the record's date, even if another register tab is active.
    if (screens.registerActive() && screens.registerTab() == cursor.tab)
        row[u"Datum"_s] = QDateTime(m_dm.context().now().date(), QTime(0, 0));
    else
        row[u"Datum"_s] = record[u"Datum"_s].value();
}

// Deleting is refused for a row with a questionnaire, for a worker the user has no right to, and
// for a fixed row. The questionnaire test looks at the cursor's current row, which is the one
// being deleted.
void RecordWorkerRules::beforeDelete(const Cursor &cursor, Dataset &row)
{
    m_guards.checkRecord();
    Prompt &prompt = m_dm.context().prompt;
    if (hasQuestionnaire(cursor))
        data::refuse(prompt, TDM2::tr("K dané větě je vyplněn dotazník BRC. Nelze odstranit!"));
    checkWorkerRight(row);
    if (row[u"JeFix"_s].asBool())
        data::refuse(prompt, TDM2::tr("Věta je zamčená. Nelze provést!"));
}

void RecordWorkerRules::beforePost(Cursor &cursor, Dataset &row)
{
    // The date is completed first because the time checks below search by worker and date. A row
    // under a profession takes the profession's date if that is valid; otherwise the record's date
    // is used.
    if (row[u"Datum"_s].isNull()) {
        const Dataset &profession = m_dm.fftUdrzbyProfs;
        const bool fromProfession = cursor.underProfession && !profession.isEmpty()
                                    && profession[u"Datum"_s].asDateTime().isValid();
        row[u"Datum"_s] = fromProfession ? profession[u"Datum"_s].value()
                                         : m_main.fftUdrzbyAll[u"Datum"_s].value();
    }
    // Whoever stores a worker must be allowed that worker, on a new row too.
    if (!m_dm.HromadnaZmenaPrac)
        checkWorkerRight(row);
    // Both time checks need a start and an end, so a row with just one of them is stored without
    // being compared. Each check is also switched by its own setting.
    const bool timed = !row[u"CasOd"_s].isNull() && !row[u"CasDo"_s].isNull();
    if (timed && setting(m_main, u"KontrolaPracDispCas"_s).toBool())
        checkPlannedTime(row);
    // While the register is moving a record, rows under the profession are not compared with other
    // maintenance.
    if (timed && setting(m_main, u"KontrUdrzbyPrac"_s).toBool()
        && !(cursor.underProfession && m_dm.screens().registerMovingRecord()))
        checkOtherMaintenance(row);
    const Field &flag = row[u"ZodOsoba"_s];
    // The other rows are cleared when the flag is newly set: on a new row that has it, or on an
    // edit that turns it on. Saving a row that was already responsible leaves the others alone.
    if (flag.asBool() && !(row.state() == Dataset::State::Edit && flag.oldValue().toBool()))
        cursor.save.run([&] { clearOtherResponsible(row); }, {&m_rows});
}

void RecordWorkerRules::afterPost()
{
    MaintenanceScreens &screens = m_dm.screens();
    if (screens.registerActive() && screens.registerTab() != MaintenanceScreens::Tab::Other)
        screens.workerRowStored();
}

void RecordWorkerRules::checkWorkerRight(const Dataset &row)
{
    // The right is a pair of user code and worker number. It is not looked up when the filter
    // setting is off or an administrator is logged in.
    if (!setting(m_main, u"JeFiltrPrac"_s).toBool() || m_main.loggedUserIsAdministrator())
        return;
    data::TableDataset &rights = m_dm.fftPracRightsAll;
    ensureOpen(rights);
    if (!rights.findKey({m_main.loggedUserCode(), row[u"OsobniCislo"_s].value()}))
        data::refuse(m_dm.context().prompt, TDM2::tr("Nemáte přiděleno právo na tohoto pracovníka!"));
}

// Called from the field change handlers, so the first change to a fixed row already cancels the
// edit instead of waiting for the post.
void RecordWorkerRules::checkFixed(Dataset &row)
{
    if (row[u"JeFix"_s].asBool())
        RecordGuards::refuseAndCancel(m_dm.context().prompt, row,
                                      TDM2::tr("Věta je zamčená. Nelze provést!"));
}

bool RecordWorkerRules::hasQuestionnaire(const Cursor &cursor)
{
    ensureOpen(cursor.questionnaire);
    // With no worker row there is nothing a questionnaire could belong to, so the answer is no
    // whatever the questionnaire cursor shows.
    return !cursor.rows.isEmpty() && !cursor.questionnaire.isEmpty();
}

void RecordWorkerRules::workerChanged(Field &worker)
{
    Dataset &row = worker.dataset();
    const QVariantList key{worker.value()};
    const auto column = [&](const QString &name) {
        return m_lookUps.value(u"Pracovnici"_s, u"byOsobniCislo"_s, key, name);
    };
    // Looking up the key column itself tells whether the worker exists. For an unknown number the
    // team and profession keep their previous values.
    if (!column(u"OsobniCislo"_s).isNull()) {
        row[u"AktTeam"_s] = column(u"AktTeam"_s);
        row[u"KodProfsPrac"_s] = column(u"KodProfs"_s);
    }
    checkFixed(row);
}

void RecordWorkerRules::hoursChanged(const Cursor &cursor, Field &hours)
{
    Dataset &row = hours.dataset();
    checkFixed(row);
    // The questionnaire blocks new hours on a stored row. A row still being inserted is let
    // through.
    if (row.state() == Dataset::State::Edit && hasQuestionnaire(cursor))
        RecordGuards::refuseAndCancel(m_dm.context().prompt, row,
                                      TDM2::tr("K dané větě je vyplněn dotazník BRC. Nelze změnit!"));
    // Empty hours give empty minutes, not 0. Otherwise the product is rounded to whole minutes:
    // 1.25 hours give 75, and 0.33 hours give 19.8, stored as 20. With the default rounding mode
    // an exact half goes to the even minute, so 0.375 hours, or 22.5 minutes, become 22.
    if (hours.isNull())
        row[u"Minuty"_s].clear();
    else
        row[u"Minuty"_s] = qint64(std::nearbyint(hours.asFloat() * 60));
}

void RecordWorkerRules::timesChanged(Field &time)
{
    Dataset &row = time.dataset();
    checkFixed(row);
    const Field &from = row[u"CasOd"_s];
    // Without a start there is nothing to measure, so hours typed by hand stay as they are.
    if (from.isNull())
        return;
    // An empty end or 00:00 is the end of the day.
    const Field &to = row[u"CasDo"_s];
    // Storing the hours is enough, as the change handler of Hodiny derives the minutes from them.
    row[u"Hodiny"_s] = services::hoursBetween(from.asTime(), to.isNull() ? QTime() : to.asTime());
}

void RecordWorkerRules::dateChanged(Field &date)
{
    Dataset &row = date.dataset();
    checkFixed(row);
    const int day = date.asDateTime().date().dayOfWeek();
    // Qt numbers the days from Monday as 1 to Sunday as 7, so Friday, 5, returns here and
    // Saturday, 6, goes on. An invalid date gives 0 and returns as well. A weekday leaves the
    // surcharge already entered untouched.
    if (date.isNull() || day < Qt::Saturday)
        return;
    data::TableDataset &surcharges = m_dm.modules().get<TDMdiag>().nxPracPriplatky;
    ensureOpen(surcharges);
    // The first surcharge marked for weekends is taken. If none is marked, the row keeps its own.
    // Setting the code leads on to surchargeChanged, which raises the rate.
    if (surcharges.locate(u"JeVikend"_s, {true}))
        row[u"Pripl"_s] = surcharges[u"Pripl"_s].value();
}

void RecordWorkerRules::surchargeChanged(Field &surcharge)
{
    Dataset &row = surcharge.dataset();
    // The calculation starts from the worker's own rate, not from the rate stored in the row, so
    // choosing one surcharge after another does not add them up. With a rate of 200 and ProcNavic
    // 25 the row gets 1.25 * 200 = 250; changing to a code with 10 gives 220, not 275.
    const services::Money rate = row[u"HodSazbaLookUp"_s].asMoney();
    const QString code = surcharge.asString();
    if (code.isEmpty()) {
        row[u"HodSazba"_s].setValue(rate);
        return;
    }
    const double percent =
        m_lookUps.value(u"PracPriplatky"_s, u"byDefault"_s, {code}, u"ProcNavic"_s).toDouble();
    row[u"HodSazba"_s].setValue(services::Money::product(1 + percent / 100, rate));
}

void RecordWorkerRules::responsibleChanged(Field &flag)
{
    Dataset &row = flag.dataset();
    checkFixed(row);
    Dataset &record = m_main.fftUdrzbyAll;
    const QVariant worker = row[u"OsobniCislo"_s].value();
    // The record is put in edit and posted with the record.
    if (flag.asBool()) {
        if (!record.isEditing())
            record.edit();
        record[u"ZodOsoba"_s] = worker;
    } else if (!worker.isNull() && record[u"ZodOsoba"_s].asLargeInt() == worker.toLongLong()) {
        if (!record.isEditing())
            record.edit();
        record[u"ZodOsoba"_s].clear();
    }
}

// Works on a separate cursor without the handlers attached above, so its posts do not run the row
// checks again or change the record's responsible worker.
void RecordWorkerRules::clearOtherResponsible(const Dataset &row)
{
    ensureOpen(m_rows);
    // The cursor may still hold rows read for an earlier post, so they are read afresh before the
    // range is set.
    m_rows.refresh();
    const QVariantList key = recordKeyOf(row);
    m_rows.setRange(key, key);
    const qint64 worker = row[u"OsobniCislo"_s].asLargeInt();
    for (m_rows.first(); !m_rows.eof(); m_rows.next()) {
        // Rows are told apart by worker, not by profession: if the same worker is entered under
        // two professions, both rows may keep the flag.
        if (!m_rows[u"ZodOsoba"_s].asBool() || m_rows[u"OsobniCislo"_s].asLargeInt() == worker)
            continue;
        m_rows.edit();
        m_rows[u"ZodOsoba"_s] = false;
        m_rows.post();
    }
}

// Looks for one planned block of that worker and day that covers the whole row, and takes over its
// shift. Blocks are not joined: with plans of 06:00-10:00 and 10:00-14:00, work from 08:00 to
// 12:00 fits neither and brings up the warning.
void RecordWorkerRules::checkPlannedTime(Dataset &row)
{
    data::TableDataset &planned = m_dm.tblPracDispCasKontrola;
    ensureOpen(planned);
    const QVariant worker = row[u"OsobniCislo"_s].value();
    const QVariant day = row[u"Datum"_s].asDateTime().date();
    planned.setRange({worker, day}, {worker, day});
    const QTime from = row[u"CasOd"_s].asTime();
    const QTime to = row[u"CasDo"_s].asTime();
    bool fits = false;
    for (planned.first(); !planned.eof() && !fits; planned.next()) {
        fits = covers(planned[u"CasOd"_s].asTime(), planned[u"CasDo"_s].asTime(), from, to);
        // The shift is copied before the loop moves on, because the planned cursor no longer
        // stands on the matching block afterwards.
        if (fits)
            row[u"Smena"_s] = planned[u"Smena"_s].value();
    }
    planned.cancelRange();
    if (fits)
        return;
    // A warning only: the row is stored all the same.
    m_dm.context().prompt.warning(
        row[u"Datum"_s].asDateTime().date().toString(u"d.M.yyyy"_s) + u' ' + workerName(row)
        + u"\n\r\n\r"_s + TDM2::tr("POZOR! Chybný zápis od-do nebo chyba v plánované pracovní době.")
        + u"\n\r"_s + TDM2::tr("Opravte zápis nebo nahlašte změnu pracovní doby."));
}

// Goes through the worker's rows of the same date and refuses the post at the first one on another
// record whose time overlaps.
void RecordWorkerRules::checkOtherMaintenance(Dataset &row)
{
    data::TableDataset &others = m_dm.tblUdrzbyPracKontrola;
    ensureOpen(others);
    const QVariant worker = row[u"OsobniCislo"_s].value();
    const QVariant day = row[u"Datum"_s].value();
    others.setRange({worker, day}, {worker, day});
    const QTime from = row[u"CasOd"_s].asTime();
    const QTime to = row[u"CasDo"_s].asTime();
    for (others.first(); !others.eof(); others.next()) {
        // Rows of the same record are passed over, so a worker may be entered there twice for the
        // same time, for example under two professions. This also keeps an edited row from
        // clashing with its own stored copy.
        if (sameRecord(others, row)
            || !overlaps(from, to, others[u"CasOd"_s].asTime(), others[u"CasDo"_s].asTime()))
            continue;
        const QString text =
            TDM2::tr("POZOR! V této době je již pracovník zapsán na jiné údržbě") + u" ["_s
            + workerName(row) + u"]\n\r"_s + others[u"IDstroje"_s].asString() + u'/'
            + others[u"IDprof"_s].asString() + u'/' + others[u"ProfPC"_s].asString() + u" ("_s
            + others[u"Datum"_s].asDateTime().date().toString(u"d.M.yyyy"_s) + u' '
            + others[u"CasOd"_s].asTime().toString(u"hh:mm"_s) + u" - "_s
            + others[u"CasDo"_s].asTime().toString(u"hh:mm"_s) + u')';
        // The range is dropped before the refusal, so the shared cursor does not stay limited to
        // this worker and day if the refusal does not return here.
        others.cancelRange();
        RecordGuards::refuseAndCancel(m_dm.context().prompt, row, text);
    }
    others.cancelRange();
}

// Surname first, then first name. An unknown worker leaves just the space between them, so the
// messages can still be built.
QString RecordWorkerRules::workerName(const Dataset &row) const
{
    const QVariantList key{row[u"OsobniCislo"_s].value()};
    return m_lookUps.value(u"Pracovnici"_s, u"byOsobniCislo"_s, key, u"Prijmeni"_s).toString()
           + u' '
           + m_lookUps.value(u"Pracovnici"_s, u"byOsobniCislo"_s, key, u"Jmeno"_s).toString();
}

bool RecordWorkerRules::overlaps(QTime from, QTime to, QTime otherFrom, QTime otherTo)
{
    // Both comparisons are strict: 08:00-10:00 and 10:00-12:00 do not overlap, as 10:00 is not
    // before 10:00. 22:00-00:00 and 23:00-23:30 do, because the first end counts as 23:59. Starts
    // are used as they are, so 00:00 as a start remains the beginning of the day.
    return from < endOfRow(otherTo) && otherFrom < endOfRow(to);
}

bool RecordWorkerRules::covers(QTime plannedFrom, QTime plannedTo, QTime from, QTime to)
{
    const QTime plannedEnd = endOfRow(plannedTo);
    // Equal limits count as covered. The last condition matters for a row whose end lies before
    // its start: 22:00-02:00 against a plan of 06:00-14:00 passes the first two comparisons, but
    // 22:00 is after 14:00, so it is not covered.
    return plannedFrom <= from && plannedEnd >= endOfRow(to) && from <= plannedEnd;
}

} // namespace core::modules::tdm2
