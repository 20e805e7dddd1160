/*
 * Works on the current row of the shared machine dataset in TDM, so its effects depend on which
 * machine is selected there. The template mark and the warranty check edit that row and post it at
 * once. The warranty methods first ask recordsWarranty, which compares the installation code in
 * the parameters with the list given to the constructor. Once Bool01 is set, the check can be
 * neither recorded again nor its text edited through these methods.
 */
#include "machines/nonstepped/MachineSupplements.h"

#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/modules/TDM.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace machines::nonstepped {

MachineSupplements::MachineSupplements(core::data::DataModules &modules, core::Prompt &prompt,
                                       QStringList warrantyInstallations)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_warrantyInstallations(std::move(warrantyInstallations))
{
}

const QStringList &MachineSupplements::optionalFields()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const QStringList fields = [] {
        QStringList names;
        for (const QString &kind : {u"Num"_s, u"Str"_s})
            for (int i = 1; i <= 5; ++i)
                names << kind + u"0"_s + QString::number(i);
        for (const QString &kind : {u"Bool"_s, u"Date"_s})
            for (int i = 1; i <= 3; ++i)
                names << kind + u"0"_s + QString::number(i);
        return names;
    }();
    return fields;
}

QHash<QString, QString> MachineSupplements::fieldNames() const
{
    QHash<QString, QString> names;
    const auto rows = m_modules.get<core::modules::TDM>().fftStroje.connection().select(
        u"SELECT Udaj, Nazev FROM VolUdaje WHERE Soubor = ?"_s, {u"Stroje"_s});
    while (rows->next()) {
        const QString field = rows->value(0).toString();
        // Rows for other fields are skipped. Names are stored under the lower-case field name, so
        // a lookup must use lower case too.
        if (optionalFields().contains(field, Qt::CaseInsensitive))
            names.insert(field.toLower(), rows->value(1).toString());
    }
    return names;
}

void MachineSupplements::templateMarked(bool ticked)
{
    core::data::TableDataset &machine = m_modules.get<core::modules::TDM>().fftStroje;
    if (!machine.isActive() || machine.isEmpty())
        return;
    // An edit already in progress is continued, so the post below also saves the user's other
    // pending changes to the row.
    if (!machine.isEditing())
        machine.edit();
    machine[u"JeVzor"_s] = ticked;
    // Unticking clears the template number, so the row does not go on naming itself as its
    // template.
    machine[u"VzorEvidCislo"_s] = ticked ? machine[u"EvidCislo"_s].asString() : QString();
    machine.post();
}

bool MachineSupplements::recordsWarranty() const
{
    const auto &dm = m_modules.get<core::modules::TDM>();
    // The cast is needed because the parameters are opened on demand, which changes the dataset
    // although this method is const.
    core::data::TableDataset &params = const_cast<core::modules::TDM &>(dm).fftParam;
    if (!params.isActive())
        params.open();
    const QString installation = params.isEmpty() ? QString() : params[u"AdrKod"_s].asString();
    // A blank code matches nothing, even if the list contains a blank entry. Case and surrounding
    // spaces of the stored code do not matter.
    return !installation.trimmed().isEmpty()
        && m_warrantyInstallations.contains(installation.trimmed(), Qt::CaseInsensitive);
}

bool MachineSupplements::recordWarrantyCheck(const QDate &today)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &machine = dm.fftStroje;
    if (!recordsWarranty() || !machine.isActive() || machine.isEmpty())
        return false;
    // Tested before the question, so an existing signature is not replaced by a later user or
    // date.
    if (machine[u"Bool01"_s].asBool()) {
        m_prompt.warning(tr("Nelze změnit!"));
        return false;
    }
    if (!m_prompt.confirm(tr("Chcete opravdu zaznamenat provedení záruční kontroly?")))
        return false;
    // The name is read before editing starts; the signature then has the form "name (date)".
    const QString name =
        machine.connection()
            .scalar(u"SELECT CELEJMENO FROM Uis WHERE KODUIS = ?"_s, {dm.loggedUserCode()})
            .toString();
    if (!machine.isEditing())
        machine.edit();
    machine[u"Bool01"_s] = true;
    machine[u"Str05"_s] = name + u" ("_s + core::data::formatDate(today) + u")"_s;
    machine.post();
    return true;
}

bool MachineSupplements::warrantyTextEditable()
{
    const auto &machine = m_modules.get<core::modules::TDM>().fftStroje;
    // Installations without a warranty record may use Str05 freely. A refusal also shows the
    // warning, so call this when the user tries to type, not to poll the state.
    if (!recordsWarranty() || machine.isEmpty() || !machine[u"Bool01"_s].asBool())
        return true;
    m_prompt.warning(tr("Nelze změnit!"));
    return false;
}

} // namespace machines::nonstepped
