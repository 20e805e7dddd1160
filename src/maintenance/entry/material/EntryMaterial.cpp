#include "maintenance/entry/material/EntryMaterial.h"

#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/filter/LiteralReader.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "shell/TextServices.h"

#include <QScopeGuard>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

// The installations (a workstation setting naming each code) whose catalogue
// pick is never narrowed to the machine's parts.
const QStringList wholeCatalogue{
    u"Maintenance/EntryWholeCatalogueInstallation1"_s,
    u"Maintenance/EntryWholeCatalogueInstallation2"_s,
    u"Maintenance/EntryWholeCatalogueInstallation3"_s,
    u"Maintenance/EntryWholeCatalogueInstallation4"_s,
};

const QString activeOnly = u"JeNeaktivni=false"_s;

// The installation (a workstation setting naming its code) whose "S" offers
// only the stores that are not the main one.
const QString branchStores = u"Maintenance/EntryBranchStoresInstallation"_s;
// The installations (a workstation setting each) of the code's overlay editor
// and of the reader started with the tab.
const QString overlayEditor = u"Maintenance/EntryCodeOverlayInstallation"_s;
const QString readerOnShow = u"Maintenance/EntryReaderOnShowInstallation"_s;

} // namespace

EntryMaterial::EntryMaterial(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

core::data::TableDataset &EntryMaterial::lines()
{
    return m_modules.get<core::modules::TDM2>().fftUdrzbyMat;
}

EntryMaterial::CodeSource EntryMaterial::codeSource() const
{
    auto &dm = m_modules.get<core::modules::TDM>();
    if (core::modules::tdm2::setting(dm, u"SledSkladLokace"_s).toBool())
        return CodeSource::StockByLocation;
    if (core::modules::tdm2::setting(dm, u"JeHybrSklad"_s).toBool())
        return CodeSource::Stock;
    return CodeSource::Catalogue;
}

bool EntryMaterial::overlayMode() const
{
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    return !core::modules::tdm2::userSetting(dm2, u"SkladKamPrevod"_s).toString().isEmpty()
        || core::modules::tdm2::installationRule(m_modules.get<core::modules::TDM>(),
                                                 overlayEditor);
}

bool EntryMaterial::startsReader() const
{
    return core::modules::tdm2::installationRule(m_modules.get<core::modules::TDM>(), readerOnShow);
}

QStringList EntryMaterial::machineParts() const
{
    return machineParts(
        m_modules,
        m_modules.get<core::modules::TDM>().fftUdrzbyAll[u"EvidCisloStroje"_s].asString());
}

QStringList EntryMaterial::machineParts(core::data::DataModules &modules, const QString &machine)
{
    auto &dm = modules.get<core::modules::TDM>();
    for (const QString &setting : wholeCatalogue)
        if (core::modules::tdm2::installationRule(dm, setting))
            return {};
    QSqlQuery rows = modules.context().connection.exec(
        u"SELECT EvidCislo FROM Soucasti WHERE EvidCisloStroje = ? "
        "AND (JeNeaktivni IS NULL OR JeNeaktivni = ?) ORDER BY EvidCislo"_s,
        {machine, false});
    QStringList parts;
    while (rows.next())
        parts.append(shell::RemoveWS(rows.value(0).toString().trimmed()));
    return parts;
}

void EntryMaterial::narrow(core::data::Dataset &catalogue, const QStringList &parts,
                           core::Prompt &prompt)
{
    if (parts.isEmpty())
        return;
    QStringList alternatives;
    for (const QString &part : parts)
        alternatives.append(u"(KodMat="_s + core::filter::LiteralReader::quotedText(part) + u')');
    // The filter's literals reach the database as bound values.
    try {
        catalogue.setFiltered(false);
        catalogue.setFilterText(u"("_s + alternatives.join(u" or "_s) + u") and ("_s + activeOnly
                                + u')');
        catalogue.setFiltered(true);
    } catch (const std::exception &error) {
        prompt.message(QString::fromUtf8(error.what()) + u"\r\n"_s
                           + tr("Chyba, filtr nelze aplikovat!"),
                       core::Prompt::Icon::Warning);
        catalogue.setFiltered(false);
        catalogue.setFilterText(activeOnly);
        catalogue.setFiltered(true);
    }
}

void EntryMaterial::takeCatalogueChoice()
{
    const core::data::TableDataset &catalogue = m_modules.get<core::modules::TDM2>().fftMatCis;
    if (catalogue.isEmpty())
        return;
    core::data::TableDataset &line = lines();
    if (!line.isEditing())
        line.isEmpty() ? line.append() : line.edit();
    // The code's own rule sets the price, and the module of a machine part.
    line[u"KodMat"_s] = catalogue[u"KodMat"_s].value();
}

QString EntryMaterial::stockStore(bool locations)
{
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    const QString own = core::modules::tdm2::userSetting(dm2, u"SkladKamPrevod"_s).toString();
    if (core::modules::tdm2::userSetting(dm2, u"OsSklad"_s).toBool() && !own.isEmpty()) {
        const bool exists =
            m_modules.context()
                .connection.scalar(u"SELECT COUNT(*) FROM CisSklad WHERE Cislo = ?"_s, {own})
                .toInt()
            > 0;
        return exists ? own : QString();
    }
    auto &stock = m_modules.get<core::modules::TDMsklad>();
    stock.shared().VybranySklad.clear();
    core::data::TableDataset &stores = stock.fftCisSklad;
    const bool branchesOnly = !locations && branchStoresInstallation(m_modules);
    if (branchesOnly) {
        // The picker's own rule takes a single store without asking.
        if (!stores.isActive())
            stores.open();
        stores.setFiltered(false);
        stores.setFilterText(u"JeHlavni=False"_s);
        stores.setFiltered(true);
    }
    const auto unlimit = qScopeGuard([&] {
        if (branchesOnly) {
            stores.setFiltered(false);
            stores.setFilterText({});
        }
    });
    if (!dm2.VyberSklad() || stores.isEmpty())
        return {};
    return stores[u"Cislo"_s].asString();
}

bool EntryMaterial::branchStoresInstallation(core::data::DataModules &modules)
{
    return core::modules::tdm2::installationRule(modules.get<core::modules::TDM>(), branchStores);
}

void EntryMaterial::takeStockChoice(const core::data::Dataset &levels, bool locations,
                                    bool withStore)
{
    if (levels.isEmpty())
        return;
    core::data::TableDataset &line = lines();
    if (!line.isEditing())
        line.isEmpty() ? line.append() : line.edit();
    line[u"KodMat"_s] = levels[u"KodMat"_s].value();
    if (!line.isEditing())
        return; // the code's rule refused it and said why
    line[u"CenaMJ"_s] = levels[locations ? u"CenaCalc"_s : u"Cena"_s].value();
    line[u"HybridSklad"_s] = levels[u"CisSklad"_s].value();
    if (withStore)
        line[u"Sklad"_s] = levels[u"CisSklad"_s].value();
    if (locations)
        line[u"Umisteni"_s] = levels[u"Umisteni"_s].value();
}

bool EntryMaterial::pickStore()
{
    core::data::TableDataset &line = lines();
    if (!line.isActive() || line.isEmpty() || !line[u"CisVyd"_s].isNull())
        return false;
    auto &stock = m_modules.get<core::modules::TDMsklad>();
    stock.shared().VybranySklad.clear();
    if (!m_modules.get<core::modules::TDM2>().VyberSklad() || stock.fftCisSklad.isEmpty())
        return false;
    if (!line.isEditing())
        line.edit();
    line[u"Sklad"_s] = stock.fftCisSklad[u"Cislo"_s].value();
    line.post();
    return true;
}

void EntryMaterial::write(const QVariantMap &values)
{
    core::data::TableDataset &line = lines();
    if (!line.isActive() || line.isEmpty())
        return;
    if (!line.isEditing())
        line.edit();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        line[it.key()] = it.value();
    line.post();
}

QString EntryMaterial::recordModuleGroup() const
{
    const core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    return record[u"SkModLookUp"_s].asString();
}

} // namespace maintenance::entry
