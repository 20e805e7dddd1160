/*
 * Checks the current maintenance record against the rules required for its kind and warns of the
 * one reported as missing. RequiredFields looks the rule up; this code gives it the kind, the
 * record and a callback for unknown fields, then words the warning by the rule's data type and the
 * memo mode.
 */
#include "maintenance/entry/checks/KindRequiredFields.h"

#include "admin/users/RequiredFields.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry::checks {

KindRequiredFields::KindRequiredFields(core::data::DataModules &modules, core::Prompt &prompt,
                                       Memo memo)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_memo(memo)
{
}

QString KindRequiredFields::message(const QString &caption)
{
    QString quoted = caption;
    // The caption Stav 'A' is shown as 'Stav ''A''' with the outer quotes added below.
    quoted.replace(u'\'', u"''"_s);
    return tr("Zadejte ", "IDS_269") + u'\'' + quoted + u"' !"_s;
}

bool KindRequiredFields::KontrolaPovUdaju()
{
    const core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    const QString kind = record[u"DruhUdrzby"_s].asString();
    core::log::VypisLog *listing = m_modules.context().listing;
    // The callback only reports and returns nothing, so it cannot block the save. Without a
    // listing in the context the line goes to qWarning().
    const auto unknown = [&](const QString &field) {
        const QString line =
            tr("Povinný údaj druhu údržby %1: pole %2 v zápisu údržby není, vynecháno")
                .arg(kind, field);
        if (listing)
            listing->append(line);
        else
            qWarning("%s", qPrintable(line));
    };
    const auto missing = admin::users::RequiredFields(m_modules.context().connection)
                             .missingRuleForMaintenanceKind(kind, record, unknown);
    // From here on the result is false whichever text is shown. AsNote changes the wording for a
    // "BLOB Memo" rule alone; other types are still named by their caption.
    if (!missing)
        return true;
    // The line break is stored line feed first.
    if (m_memo == Memo::AsNote && missing->dataType == u"BLOB Memo"_s)
        m_prompt.warning(tr("Není vyplněna Poznámka!", "IDS_340") + u"\n\r"_s
                         + tr("Zkontrolujte a opravte.", "IDS_341"));
    else
        m_prompt.warning(message(missing->caption));
    return false;
}

} // namespace maintenance::entry::checks
