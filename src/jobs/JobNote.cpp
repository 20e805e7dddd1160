/*
 * Adds a stamped entry at the end of the job's note. The new note is built once and then written
 * by one of two paths: through the dataset when it is writable, or by a direct UPDATE when it is
 * read-only. Either way the whole note is written, old text included.
 */
#include "jobs/JobNote.h"

#include "core/app/Prompt.h"
#include "core/data/DisplayFormat.h"
#include "core/data/WriteFields.h"
#include "core/modules/TDMzak.h"
#include "core/data/BoundWrite.h"
#include "core/modules/tdmzak/ClosedJobGuard.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace jobs {

JobNote::JobNote(core::modules::TDMzak &dm, core::Prompt &prompt, QString login,
                 QString fullName)
    : m_dm(dm)
    , m_prompt(prompt)
    , m_login(std::move(login))
    , m_fullName(std::move(fullName))
{
}

QString JobNote::journalLine() const
{
    const QDateTime now = m_dm.context().now();
    return u"------------------- "_s + core::data::formatDateTime(now) + u", "_s + m_login + u'('
        + m_fullName + u") -------------------"_s;
}

bool JobNote::append(const QString &text)
{
    core::data::TableDataset &jobs = m_dm.fftZakH;
    if (text.trimmed().isEmpty() || !jobs.isActive() || jobs.isEmpty())
        return false;
    if (!m_prompt.confirm(tr("Opravdu přidat text do poznámky?")))
        return false;
    const QVariant job = jobs[u"CisZak"_s].value();
    // The guard is asked before the note is built, so the check precedes both write paths.
    m_dm.guard().check(job);
    QString note = jobs[u"Pozn"_s].asString();
    // A note that already ends in a line break gets no second one, and an empty note starts with
    // the journal line.
    if (!note.isEmpty() && !note.endsWith(u'\n'))
        note += u"\r\n"_s;
    note += journalLine() + u"\r\n"_s + text;
    if (jobs.isReadOnly()) {
        core::data::boundWrite(m_dm.context().connection, u"ZakH"_s,
                               u"UPDATE {ZakH} SET {Pozn} = ? WHERE {CisZak} = ?"_s, {note, job});
        // The UPDATE bypasses the dataset, which shows the new note only after being read again.
        jobs.refresh();
        return true;
    }
    core::data::writeFields(jobs, {{u"Pozn"_s, note}});
    return true;
}

} // namespace jobs
