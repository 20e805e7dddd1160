/*
 * Guards the professions, workers, material and tasks planned for a maintenance kind, and keeps
 * the kind's responsible worker and profession in step with the flags on their rows. Events of the
 * screen cursors start the rules, while the writes to other rows go through the private cursors
 * m_kinds, m_workers and m_professions, so the user's place on screen isn't moved. A write to the
 * kind sets m_kindWritten, and the events after a post or delete use it to reread the kind on
 * screen. Rights are checked before a row is inserted, edited or deleted.
 */
#include "core/modules/tdm2/KindResourceRules.h"

#include "core/data/AfterRollback.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/Guards.h"
#include "core/data/UniqueKeyCheck.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/modules/tdm2/RecordGuards.h"
#include "core/db/SaveScope.h"

#include <utility>

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

namespace {

// Codes and names compare without case, and null counts the same as an empty text.
bool sameText(const QVariant &a, const QVariant &b)
{
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
}

// The flag was raised in this edit (or the row is new with it).
bool raised(const Dataset &row, const QString &flag)
{
    return row[flag].asBool()
        && !(row.state() == Dataset::State::Edit && row[flag].oldValue().toBool());
}

// Only an edited row can drop a flag; a new row saved without it has nothing to take back from the
// kind.
bool dropped(const Dataset &row, const QString &flag)
{
    return !row[flag].asBool() && row.state() == Dataset::State::Edit
        && row[flag].oldValue().toBool();
}

} // namespace

KindResourceRules::KindResourceRules(TDM2 &dm, tdm::LookupSources &lookUps)
    : m_dm(dm)
    , m_main(dm.modules().get<TDM>())
    , m_kinds(dm.context().connection, dm.context().table(u"StupneUdrzby"_s),
              u"tblStupneUdrzbyZod"_s)
    , m_workers(dm.context().connection, dm.context().table(u"StupneUdrzbyPrac"_s),
                u"tblStupneUdrzbyPracZod"_s)
    , m_professions(dm.context().connection, dm.context().table(u"StupneUdrzbyProfs"_s),
                    u"tblStupneUdrzbyProfsZod"_s)
    , m_workerSave(dm.fftStupneUdrzbyPrac, dm.context().connection)
    , m_professionSave(dm.fftStupneUdrzbyProfs, dm.context().connection)
{
    // The findKey and setRange calls below pass their values in the order of these indexes: the
    // kind first, then the profession code, then the worker's number.
    m_kinds.setIndexName(u"byNazevAsc"_s);
    m_workers.setIndexName(u"byDefault"_s);
    m_professions.setIndexName(u"byDefault"_s);
    setUpCursors(lookUps);

    data::TableDataset &professions = dm.fftStupneUdrzbyProfs;
    data::TableDataset &workers = dm.fftStupneUdrzbyPrac;
    data::TableDataset &material = dm.fftStupneUdrzbyMat;
    for (data::TableDataset *rows : {&professions, &workers, &material}) {
        // A new row has no IDprof of its own yet, so the kind is taken from the master; an edited
        // row is checked by the kind it belongs to.
        rows->events.beforeInsert +=
            [this](Dataset &) { checkRight(m_main.fftStupneUdrzby[u"Nazev"_s].value()); };
        rows->events.beforeEdit += [this](Dataset &row) { checkRight(row[u"IDprof"_s].value()); };
    }
    for (data::TableDataset *rows : {&professions, &workers}) {
        (*rows)[u"Minuty"_s].onChange += [](Field &minutes) {
            // 90 minutes give 1.5 hours. Emptied minutes empty the hours too, instead of leaving 0
            // or the old value.
            if (minutes.isNull())
                minutes.dataset()[u"Hodiny"_s].clear();
            else
                minutes.dataset()[u"Hodiny"_s] = minutes.asFloat() / 60;
        };
        rows->events.afterPost += [this](Dataset &) { showStoredKind(); };
    }
    workers.events.beforePost += [this](Dataset &worker) {
        // The flag is moved only when it changes in this edit, so saving another column of a
        // responsible worker leaves the kind and the other rows alone.
        if (raised(worker, u"ZodOsoba"_s) || dropped(worker, u"ZodOsoba"_s))
            m_workerSave.run([&] { moveWorkerFlag(worker); }, {&m_workers, &m_kinds});
    };
    professions.events.beforePost += [this](Dataset &profession) {
        if (raised(profession, u"ZodProfese"_s) || dropped(profession, u"ZodProfese"_s))
            m_professionSave.run([&] { moveProfessionFlag(profession); },
                                 {&m_professions, &m_kinds});
    };
    workers.events.beforeDelete += [this](Dataset &worker) {
        // The right has to be checked first, because deleteWorker commits its own delete.
        checkRight(worker[u"IDprof"_s].value());
        deleteWorker(worker);
    };
    professions.events.beforeDelete += [this](Dataset &profession) {
        checkRight(profession[u"IDprof"_s].value());
        deleteProfession(profession);
    };
    workers.events.afterDelete += [this](Dataset &) { showStoredKind(); };
    professions.events.afterDelete += [this](Dataset &) {
        showStoredKind();
        // Deleting a profession also removes its workers through m_workers, so the screen's worker
        // rows must be read again.
        showStored(m_dm.fftStupneUdrzbyPrac);
    };
    material.events.beforeDelete += [this](Dataset &row) { checkRight(row[u"IDprof"_s].value()); };
    material[u"KodMat"_s].onChange += [this](Field &code) { materialChanged(code); };

    data::TableDataset &tasks = dm.nxUkonyDrUdr;
    // "Boolean" is one of the formats knownFormat accepts, so the default passes the check below.
    tasks.events.onNewRecord += [](Dataset &task) { task[u"Format"_s] = u"Boolean"_s; };
    tasks[u"Format"_s].onChange += [this](Field &format) {
        if (!knownFormat(format.asString())) {
            Dataset &task = format.dataset();
            task.cancel();
            data::refusePlain(m_dm.context().prompt, TDM2::tr("Vyberte z nabízených možností!"));
        }
    };
}

KindResourceRules::~KindResourceRules() = default;

// Links the screen cursors: professions, material and tasks follow the current kind, and workers
// follow the current profession within it. The cursors ending in All get only an index here and no
// master.
void KindResourceRules::setUpCursors(tdm::LookupSources &lookUps)
{
    data::TableDataset &kind = m_main.fftStupneUdrzby;
    TDM2 &dm = m_dm;
    dm.fftStupneUdrzbyProfs.setIndexFieldNames(u"IDprof"_s);
    dm.fftStupneUdrzbyProfs.setMaster(&kind, u"Nazev"_s);
    dm.fftStupneUdrzbyPrac.setIndexFieldNames(u"IDprof;KodProfs"_s);
    dm.fftStupneUdrzbyPrac.setMaster(&dm.fftStupneUdrzbyProfs, u"IDprof;KodProfs"_s);
    dm.fftStupneUdrzbyPrac.setIdentificationFields(u"OsobniCislo;PrijmeniLookUp"_s);
    dm.fftStupneUdrzbyMat.setIndexFieldNames(u"IDprof"_s);
    dm.fftStupneUdrzbyMat.setMaster(&kind, u"Nazev"_s);
    dm.fftStupneUdrzbyMat.setIdentificationFields(u"KodMat;NazevLookUp"_s);
    dm.fftStupneUdrzbyProfsAll.setIndexName(u"byDefault"_s);
    dm.fftStupneUdrzbyPracAll.setIndexName(u"byDefault"_s);
    dm.fftStupneUdrzbyMatAll.setIndexName(u"byID&KodMat"_s);
    dm.nxUkonyDrUdr.setIndexFieldNames(u"IDprof"_s);
    dm.nxUkonyDrUdr.setMaster(&kind, u"Nazev"_s);
    dm.tblUkonyDrUdrAll.setIndexName(u"byDefault"_s);
    dm.fftProfese.setIndexName(u"byDefault"_s);
    data::UniqueKeyCheck::attach(dm.fftProfese, u"KodProfs"_s);
    dm.nxDrUdrAdmin.setIndexFieldNames(u"IDprof"_s);
    dm.nxDrUdrAdmin.setMaster(&kind, u"Nazev"_s);
    dm.fftDrUdrRights.setIndexName(u"FF$PRIMARY"_s);
    dm.PlanFoto.setIndexName(u"byNazevAsc"_s);
    dm.PlanFoto.setMaster(&m_main.fftPlan, u"DruhUdrzby"_s);

    lookUps.addLookups(
        dm.fftStupneUdrzbyPrac,
        {{u"NazevProfsLookUp"_s, u"Profese"_s, u"byDefault"_s, u"KodProfs"_s, u"NazevProfs"_s},
         {u"JmenoLookUp"_s, u"Pracovnici"_s, u"byOsobniCislo"_s, u"OsobniCislo"_s, u"Jmeno"_s},
         {u"PrijmeniLookUp"_s, u"Pracovnici"_s, u"byOsobniCislo"_s, u"OsobniCislo"_s,
          u"Prijmeni"_s}});
    lookUps.addLookup(dm.fftStupneUdrzbyProfs, u"ProfsNazevLookUp"_s, u"Profese"_s, u"byDefault"_s,
                      u"KodProfs"_s, u"NazevProfs"_s);
    lookUps.addLookup(dm.fftStupneUdrzbyMat, u"NazevLookUp"_s, u"MatCis"_s, u"byKodMat"_s,
                      u"KodMat"_s, u"NazevMat"_s);
    dm.nxUkonyDrUdr.addCalculatedField(u"FotoCalc"_s, data::FieldType::String, 10);
    // The handler keeps a reference to lookUps, which must therefore live as long as the cursor
    // calculates fields. The field shows only whether a picture exists; "(GRAPHIC)" has 9
    // characters and fits the declared 10.
    dm.nxUkonyDrUdr.events.onCalcFields += [&lookUps](Dataset &task) {
        const QByteArray picture =
            lookUps.value(u"CisUkony"_s, u"byDefault"_s, {task[u"KodUkon"_s].value()}, u"Foto"_s)
                .toByteArray();
        task[u"FotoCalc"_s] = picture.isEmpty() ? QString() : u"(GRAPHIC)"_s;
    };
}

// The match is exact, including case: "Num" passes, "num" doesn't.
bool KindResourceRules::knownFormat(const QString &format)
{
    static const QStringList formats{u"Num"_s, u"Boolean"_s, u"Date"_s, u"String40"_s, u"Memo"_s};
    return formats.contains(format);
}

void KindResourceRules::checkRight(const QVariant &kind) const
{
    if (!m_main.kindRights.KontrolaDrUdrRights(kind.toString()))
        data::refuse(m_dm.context().prompt,
                     TDM2::tr("Nemáte přiděleno právo na tento druh údržby!"));
}

// The flag moves in the row's own save: the other workers of the kind lose it
// and the kind names this worker, or no one when the flag is dropped.
void KindResourceRules::moveWorkerFlag(Dataset &worker)
{
    const QVariant kind = worker[u"IDprof"_s].value();
    const QVariant number = worker[u"OsobniCislo"_s].value();
    if (raised(worker, u"ZodOsoba"_s)) {
        // The row being saved is left out, since its own post is under way. It is recognised by
        // number and profession together, so the same worker's row under another profession does
        // lose the flag.
        clearFlags(m_workers, {kind}, u"ZodOsoba"_s, [&](const Dataset &other) {
            return other[u"OsobniCislo"_s].value() == number
                && sameText(other[u"KodProfs"_s].value(), worker[u"KodProfs"_s].value());
        });
        setKindField(kind, u"ZodOsoba"_s, number);
    } else if (dropped(worker, u"ZodOsoba"_s)
               && kindField(kind, u"ZodOsoba"_s).toLongLong() == number.toLongLong()) {
        setKindField(kind, u"ZodOsoba"_s, QVariant());
    }
}

void KindResourceRules::moveProfessionFlag(Dataset &profession)
{
    const QVariant kind = profession[u"IDprof"_s].value();
    const QVariant code = profession[u"KodProfs"_s].value();
    // Without a profession code there is nothing the kind could name, so neither the other rows
    // nor the kind are changed.
    if (code.toString().isEmpty())
        return;
    if (raised(profession, u"ZodProfese"_s)) {
        clearFlags(m_professions, {kind}, u"ZodProfese"_s, [&](const Dataset &other) {
            return sameText(other[u"KodProfs"_s].value(), code);
        });
        setKindField(kind, u"ZodProfese"_s, code);
    } else if (dropped(profession, u"ZodProfese"_s)
               && sameText(kindField(kind, u"ZodProfese"_s), code)) {
        setKindField(kind, u"ZodProfese"_s, QVariant());
    }
}

// The row goes in the same transaction as the kind's cleared name; the
// cursor's own delete then finds nothing.
void KindResourceRules::deleteWorker(const Dataset &worker)
{
    const QVariant kind = worker[u"IDprof"_s].value();
    db::SaveScope write(m_dm.context().connection,
                        data::rereadCursors({&m_dm.fftStupneUdrzbyPrac}));
    if (worker[u"ZodOsoba"_s].asBool()
        && kindField(kind, u"ZodOsoba"_s).toLongLong() == worker[u"OsobniCislo"_s].asLargeInt())
        setKindField(kind, u"ZodOsoba"_s, QVariant());
    ensureOpen(m_workers);
    // A range left on the shared cursor could hide the row from findKey.
    m_workers.cancelRange();
    if (m_workers.findKey({kind, worker[u"KodProfs"_s].value(), worker[u"OsobniCislo"_s].value()}))
        m_workers.remove();
    write.commit();
}

void KindResourceRules::deleteProfession(const Dataset &profession)
{
    const QVariant kind = profession[u"IDprof"_s].value();
    const QVariant code = profession[u"KodProfs"_s].value();
    // The rollback also lifts the range set below; otherwise m_workers would go on showing only
    // this profession's workers.
    db::SaveScope write(m_dm.context().connection, [this] {
        m_workers.cancelRange();
        data::rereadAfterRollback({&m_dm.fftStupneUdrzbyPrac, &m_dm.fftStupneUdrzbyProfs});
    });
    // Read once before the loop, because the loop itself may empty the kind's name.
    const qint64 responsible = kindField(kind, u"ZodOsoba"_s).toLongLong();
    ensureOpen(m_workers);
    m_workers.setRange({kind, code}, {kind, code});
    // Removing a row shrinks the range, so the loop takes the first row until none is left instead
    // of stepping with next(), which could skip one.
    while (!m_workers.isEmpty()) {
        m_workers.first();
        if (m_workers[u"ZodOsoba"_s].asBool()
            && m_workers[u"OsobniCislo"_s].asLargeInt() == responsible)
            setKindField(kind, u"ZodOsoba"_s, QVariant());
        m_workers.remove();
    }
    m_workers.cancelRange();
    if (profession[u"ZodProfese"_s].asBool() && sameText(kindField(kind, u"ZodProfese"_s), code))
        setKindField(kind, u"ZodProfese"_s, QVariant());
    ensureOpen(m_professions);
    m_professions.cancelRange();
    if (m_professions.findKey({kind, code}))
        m_professions.remove();
    write.commit();
}

void KindResourceRules::materialChanged(Field &code)
{
    if (code.isNull())
        return;
    data::TableDataset &catalogue = m_dm.fftMatCis;
    ensureOpen(catalogue);
    if (!catalogue.locate(u"KodMat"_s, {code.value()}, {.caseInsensitive = true}))
        RecordGuards::refuseAndCancel(m_dm.context().prompt, code.dataset(),
                                      TDM2::tr("Kód materiálu není v číselníku."));
    const QString stored = catalogue[u"KodMat"_s].asString();
    // The catalogue's spelling replaces the typed one: "ab1" becomes "AB1" if that is how it is
    // stored. If the assignment raises the change again, the texts are equal and it ends there.
    if (stored != code.asString())
        code.setValue(stored);
}

void KindResourceRules::setKindField(const QVariant &kind, const QString &field,
                                     const QVariant &value)
{
    ensureOpen(m_kinds);
    // A kind that isn't found is passed over silently, and m_kindWritten then stays as it was.
    if (!m_kinds.findKey({kind}))
        return;
    m_kinds.edit();
    m_kinds[field] = value;
    m_kinds.post();
    m_kindWritten = true;
}

QVariant KindResourceRules::kindField(const QVariant &kind, const QString &field)
{
    ensureOpen(m_kinds);
    // Read afresh, since the kind can also be changed through the screen's cursor, and the
    // decisions to clear a name rest on this value.
    m_kinds.refresh();
    return m_kinds.findKey({kind}) ? m_kinds[field].value() : QVariant();
}

void KindResourceRules::clearFlags(data::TableDataset &rows, const QVariantList &key,
                                   const QString &flag,
                                   const std::function<bool(const Dataset &)> &keep)
{
    ensureOpen(rows);
    // The key may be just the leading part of the index: with the kind alone, the range covers
    // that kind's rows across its professions.
    rows.setRange(key, key);
    for (rows.first(); !rows.eof(); rows.next()) {
        if (!rows[flag].asBool() || keep(rows))
            continue;
        rows.edit();
        rows[flag] = false;
        rows.post();
    }
    rows.cancelRange();
}

void KindResourceRules::showStoredKind()
{
    // Tests and resets the flag in one step, so a single write leads to one reread, and saves that
    // didn't touch the kind cause none.
    if (!std::exchange(m_kindWritten, false))
        return;
    showStored(m_main.fftStupneUdrzby);
}

} // namespace core::modules::tdm2
