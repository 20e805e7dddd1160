/*
 * Keeps the professions of a maintenance record in step with the record and with their workers.
 * Ticking ZodProfese writes the profession's code into the record at once, while the flags of the
 * other professions are cleared later, in beforePost(), within the save of the ticked row. A
 * delete takes the workers along in one transaction. Changes to sibling rows go through m_rows, a
 * second cursor on the same table without these handlers.
 */
#include "core/modules/tdm2/RecordProfessionRules.h"

#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/modules/tdm2/RecordKey.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "core/db/SaveScope.h"

#include <cmath>

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;
using data::Dataset;

namespace {

const QString recordKey = u"EvidCisloStroje;DruhUdrzby;ProfPC"_s;
const QString rowKey = u"IDstroje;IDprof;ProfPC"_s;

} // namespace

RecordProfessionRules::RecordProfessionRules(TDM2 &dm, tdm::LookupSources &lookUps)
    : m_dm(dm)
    , m_main(dm.modules().get<TDM>())
    , m_guards(m_main, dm.context().prompt)
    , m_rows(dm.context().connection, dm.context().table(u"UdrzbyProfs"_s), u"tblUdrzbyProfsZod"_s)
    , m_save(dm.fftUdrzbyProfs, dm.context().connection)
{
    data::TableDataset &professions = dm.fftUdrzbyProfs;
    professions.setIndexFieldNames(rowKey);
    professions.setMaster(&m_main.fftUdrzbyAll, recordKey);
    professions.setIdentificationFields(u"KodProfs"_s);
    dm.tblUdrzbyProfsKonz.setIndexName(u"byDefault"_s);
    dm.tblUdrzbyProfsKonz2.setIndexFieldNames(rowKey);
    dm.tblUdrzbyProfsKonz2.setMaster(&dm.fftUdrzbyPracAll, rowKey);
    m_rows.setIndexName(u"byDefault"_s);
    lookUps.addLookup(professions, u"ProfsNazevLookUp"_s, u"Profese"_s, u"byDefault"_s,
                      u"KodProfs"_s, u"NazevProfs"_s);

    professions.events.beforeInsert += [this](Dataset &) { m_guards.checkRecord(); };
    professions.events.beforeEdit += [this](Dataset &) { beforeEdit(); };
    professions.events.beforePost += [this](Dataset &profession) { beforePost(profession); };
    professions.events.beforeDelete +=
        [this](Dataset &profession) { deleteWithWorkers(profession); };
    professions[u"Hodiny"_s].onChange += [](data::Field &hours) {
        // Rounds to the nearest minute: 1.25 hours give 75, and 0.33 hours, 19.8 minutes, give 20.
        hours.dataset()[u"Minuty"_s] = qint64(std::nearbyint(hours.asFloat() * 60));
    };
    professions[u"ZodProfese"_s].onChange +=
        [this](data::Field &flag) { responsibleChanged(flag); };
}

void RecordProfessionRules::beforeEdit()
{
    // A stock closing rewrites the rows of locked records too.
    if (setting(m_main, u"JeUzaverka"_s).toBool())
        return;
    m_guards.checkRecord();
}

void RecordProfessionRules::responsibleChanged(data::Field &flag)
{
    Dataset &profession = flag.dataset();
    const QString code = profession[u"KodProfs"_s].asString();
    if (code.isEmpty())
        return;
    Dataset &record = m_main.fftUdrzbyAll;
    // Unticking clears the record's field only if it names this profession; otherwise another
    // profession's entry would be lost.
    const QString named = record[u"ZodProfese"_s].asString();
    // The record is put in edit and posted with the record.
    if (flag.asBool()) {
        if (!record.isEditing())
            record.edit();
        record[u"ZodProfese"_s] = code;
    } else if (named == code) {
        if (!record.isEditing())
            record.edit();
        record[u"ZodProfese"_s].clear();
    }
}

void RecordProfessionRules::beforePost(Dataset &profession)
{
    profession[u"Datum"_s] = m_main.fftUdrzbyAll[u"Datum"_s].value();
    const data::Field &flag = profession[u"ZodProfese"_s];
    // Goes on only when the flag is newly set: on an inserted row, or on an edited one whose
    // stored flag was false. A row saved again with its flag unchanged has nothing to move.
    if (!flag.asBool() || (profession.state() == Dataset::State::Edit && flag.oldValue().toBool()))
        return;
    // The flag moves: the record's other professions lose it in this row's save.
    const QString code = profession[u"KodProfs"_s].asString();
    m_save.run(
        [&] {
            ensureOpen(m_rows);
            // The cursor stays open between saves, so the flags are read again before they are
            // judged.
            m_rows.refresh();
            const QVariantList key = recordKeyOf(profession);
            m_rows.setRange(key, key);
            for (m_rows.first(); !m_rows.eof(); m_rows.next()) {
                if (!m_rows[u"ZodProfese"_s].asBool()
                    || m_rows[u"KodProfs"_s].asString().compare(code, Qt::CaseInsensitive) == 0)
                    continue;
                // Posting through m_rows does not run beforePost() again, so clearing a flag
                // cannot start another round.
                m_rows.edit();
                m_rows[u"ZodProfese"_s] = false;
                m_rows.post();
            }
        },
        {&m_rows});
}

void RecordProfessionRules::deleteWithWorkers(Dataset &profession)
{
    m_guards.checkRecord();
    data::TableDataset &workers = m_dm.fftUdrzbyPrac;
    ensureOpen(workers);
    // The workers go first, each through its own checks; a refused one keeps
    // every row, the profession too.
    db::SaveScope write(m_dm.context().connection,
                        data::rereadCursors({&workers, &m_dm.fftUdrzbyPrac2}));
    // Removes whatever the cursor holds, so it has to be limited to this profession's workers. The
    // loop ends because each remove() shortens the cursor or throws.
    while (!workers.isEmpty()) {
        workers.first();
        workers.remove();
    }
    ensureOpen(m_rows);
    // beforePost() leaves its range on this cursor, possibly that of another record, and the
    // search must not be confined to it.
    m_rows.cancelRange();
    if (m_rows.findKey({profession[u"IDstroje"_s].value(), profession[u"IDprof"_s].value(),
                        profession[u"ProfPC"_s].value(), profession[u"KodProfs"_s].value()}))
        m_rows.remove();
    write.commit();
}

} // namespace core::modules::tdm2
