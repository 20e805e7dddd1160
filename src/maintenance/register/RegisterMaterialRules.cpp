/*
 * Decides from the current maintenance record, the user's settings and the requisition header what
 * the material tab may do. shown() opens the material rows; left() stores a row still in edit and
 * then, if asked, has the record's costs recalculated. Settings and requisition flags are queried
 * at each call, so nothing is cached here.
 */
#include "maintenance/register/RegisterMaterialRules.h"

#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/MaintenanceCosts.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace maintenance::performed {

RegisterMaterialRules::RegisterMaterialRules(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

bool RegisterMaterialRules::readerOffered() const
{
    const core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    if (!record.isActive() || record.isEmpty())
        return false;
    return record[u"JeNP"_s].asBool() && !record[u"Zamek"_s].asBool();
}

bool RegisterMaterialRules::codesEndWithEnter() const
{
    QSqlQuery row = m_modules.context().connection.exec(
        u"SELECT JeSnimacEnter FROM UisParam WHERE KodUIS = ?"_s,
        {m_modules.get<core::modules::TDM>().loggedUserCode()});
    // Only an explicit false in the user's row turns Enter off: a missing row and a null both give
    // true.
    return !row.next() || row.value(0).isNull() || row.value(0).toBool();
}

void RegisterMaterialRules::shown()
{
    core::data::TableDataset &rows = m_modules.get<core::modules::TDM2>().fftUdrzbyMat;
    if (!rows.isActive())
        rows.open();
}

void RegisterMaterialRules::left(bool costsChanged)
{
    core::data::TableDataset &rows = m_modules.get<core::modules::TDM2>().fftUdrzbyMat;
    // The post comes first so that a row still in edit is already stored when
    // PrepocetNakladuUdrzby runs.
    if (rows.isActive() && rows.isEditing())
        rows.post();
    const core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    if (costsChanged && record.isActive() && !record.isEmpty())
        core::modules::MaintenanceCosts(m_modules).PrepocetNakladuUdrzby();
}

bool RegisterMaterialRules::mayCancel(qlonglong requisition)
{
    // A null result converts to false, so a requisition whose flag is unset may be cancelled.
    const bool fixed =
        m_modules.context()
            .connection
            .scalar(u"SELECT JeFixPotvrVyd FROM ZadankyH WHERE CisZadanky = ?"_s, {requisition})
            .toBool();
    if (fixed)
        m_prompt.warning(tr("Žádanka je již fixovaná. Nelze!"));
    return !fixed;
}

} // namespace maintenance::performed
