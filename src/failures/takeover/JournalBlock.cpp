/*
 * Appends stamped blocks to the Popis text of the current report and wraps a change and its block
 * into one edit and post. postWithJournalBlock() runs the callback first, because its answer
 * supplies the block's lines.
 */
#include "failures/takeover/JournalBlock.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "failures/entry/SavedReportChange.h"

using namespace Qt::StringLiterals;

namespace failures::takeover {

core::data::TableDataset &currentReport(core::AppContext &context)
{
    return context.modules->get<core::modules::TDMdiag>().fftHlaseniAll;
}

void appendJournalBlock(core::AppContext &context, const QStringList &lines)
{
    const QString lineEnd = u"\r\n"_s;
    core::data::TableDataset &r = currentReport(context);
    QString popis = r[u"Popis"_s].asString();
    // The stamp must start on its own line: a text ending without a line feed gets a line end
    // first, an empty one does not.
    if (!popis.isEmpty() && !popis.endsWith(u'\n'))
        popis += lineEnd;
    popis += entry::SavedReportChange::stamp(context) + lineEnd;
    for (const QString &line : lines)
        popis += line + lineEnd;
    popis += lineEnd;
    r[u"Popis"_s].setValue(popis);
}

void postWithJournalBlock(core::AppContext &context, const std::function<QStringList()> &change)
{
    core::data::TableDataset &r = currentReport(context);
    r.edit();
    try {
        appendJournalBlock(context, change());
        r.post();
    } catch (...) {
        // The failing call may already have ended the edit, so cancel() is called only while it
        // lasts.
        if (r.isEditing())
            r.cancel();
        throw;
    }
}

} // namespace failures::takeover
