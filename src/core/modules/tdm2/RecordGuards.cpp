/*
 * Ends a dataset event with a message when the current maintenance record is locked or the user
 * lacks the right to its kind.
 */
#include "core/modules/tdm2/RecordGuards.h"

#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/Guards.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;

RecordGuards::RecordGuards(TDM &main, Prompt &prompt)
    : m_main(main)
    , m_prompt(prompt)
{
}

void RecordGuards::checkRecordLock() const
{
    // A closed or empty cursor has no record to be locked, so the check passes.
    const data::TableDataset &record = m_main.fftUdrzbyAll;
    if (record.isActive() && !record.isEmpty() && record[u"Zamek"_s].asBool())
        data::refuse(m_prompt, TDM2::tr("Věta je zamčená. Nelze provést!"));
}

void RecordGuards::checkKindRight(const QString &kind) const
{
    if (!m_main.kindRights.KontrolaDrUdrRights(kind))
        data::refuse(m_prompt, TDM2::tr("Nemáte přiděleno právo na tento druh údržby!"));
}

void RecordGuards::checkRecord() const
{
    // The lock comes first, so a locked record is reported as such even when the right is missing
    // too.
    checkRecordLock();
    const data::TableDataset &record = m_main.fftUdrzbyAll;
    if (record.isActive() && !record.isEmpty())
        checkKindRight(record[u"DruhUdrzby"_s].asString());
}

void RecordGuards::refuseAndCancel(Prompt &prompt, data::Dataset &row, const QString &text)
{
    // The throw keeps the caller's remaining lines from writing into the cancelled row.
    prompt.message(text, Prompt::Icon::Warning);
    row.cancel();
    throw data::Abort();
}

} // namespace core::modules::tdm2
