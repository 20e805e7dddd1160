/*
 * Corrects a batch number from 1 to 2 for one configured material, both on the material and on a
 * line of one document. configured builds the target from the settings, offeredFor compares a
 * material with it, and run repeats that comparison before it checks the data and writes.
 */
#include "stock/cardtabs/BatchNumberRepair.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/data/DataContext.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/schema/tables/IndexKeys.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace stock::cardtabs {

const QString BatchNumberRepair::installationSetting =
    QStringLiteral("MaterialCard/BatchRepairInstallation");
const QString BatchNumberRepair::materialSetting =
    QStringLiteral("MaterialCard/BatchRepairMaterial");
const QString BatchNumberRepair::documentSetting =
    QStringLiteral("MaterialCard/BatchRepairDocument");

std::optional<BatchNumberRepair::Target> BatchNumberRepair::configured(core::modules::TDM &main)
{
    // Without a settings store, or on another installation, there is no target and so nothing to
    // offer.
    const QSettings *settings = main.context().registry;
    if (!settings || !core::modules::tdm2::installationRule(main, installationSetting))
        return std::nullopt;
    const Target target{settings->value(materialSetting).toString().trimmed(),
                        settings->value(documentSetting).toLongLong()};
    // A missing or non-numeric document setting converts to 0, so this test catches it together
    // with a blank material.
    if (target.material.isEmpty() || target.document <= 0)
        return std::nullopt;
    return target;
}

BatchNumberRepair::BatchNumberRepair(core::db::Connection &connection, Target target)
    : m_connection(connection)
    , m_target(std::move(target))
{
}

bool BatchNumberRepair::offeredFor(const QString &material) const
{
    return material == m_target.material;
}

bool BatchNumberRepair::run(const QString &material)
{
    if (!offeredFor(material))
        return false;
    const QString onMaterial = core::schema::keyEquals(u"MatCis"_s, u"byKodMat"_s);
    // The scope opens before the checks, so they and the two updates belong together; an early
    // return leaves it uncommitted.
    core::db::SaveScope scope(m_connection);
    {
        auto last =
            m_connection.select(u"SELECT PoslPrijPC FROM MatCis WHERE "_s + onMaterial, {material});
        // Once the repair has run PoslPrijPC is 2, so a second run stops here.
        if (!last->next() || last->value(0).toLongLong() != 1)
            return false;
    }
    {
        auto batches =
            m_connection.select(u"SELECT COUNT(*) FROM SklPrijPol WHERE "_s
                                    + core::schema::keyEquals(u"SklPrijPol"_s, u"byKodMat"_s),
                                {material});
        if (!batches->next() || batches->value(0).toLongLong() != 1)
            return false;
    }
    m_connection.exec(u"UPDATE MatCis SET PoslPrijPC = 2 WHERE "_s + onMaterial, {material});
    // The document's first line of the material, as a search by document and
    // material finds it.
    const QString line =
        u"CDokl = ? AND "_s + core::schema::keyEquals(u"SklDokR"_s, u"byCdokl&KodPol"_s, 1);
    m_connection.exec(u"UPDATE SklDokR SET PrijPC = 2 WHERE "_s + line
                          + u" AND Por = (SELECT MIN(Por) FROM SklDokR WHERE "_s + line + u')',
                      {m_target.document, material, m_target.document, material});
    scope.commit();
    return true;
}

} // namespace stock::cardtabs
