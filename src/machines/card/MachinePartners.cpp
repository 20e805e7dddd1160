/*
 * Turns a partner's address into a mail link, and moves a maintenance cursor onto the record whose
 * machine, kind and sequence number stand in an invoice line.
 */
#include "machines/card/MachinePartners.h"

#include "core/data/Dataset.h"
#include "core/data/TableDataset.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace machines::card {

QUrl MachinePartners::mailTo(const QString &address)
{
    // One @ and no separators: a text with ?, & or a comma, which could add headers or recipients
    // to the link, ends as an invalid QUrl.
    static const QRegularExpression plain(u"^[^\\s@,;?&<>\"]+@[^\\s@,;?&<>\"]+$"_s);
    const QString trimmed = address.trimmed();
    if (!plain.match(trimmed).hasMatch())
        return {};
    QUrl url;
    url.setScheme(u"mailto"_s);
    url.setPath(trimmed);
    return url;
}

bool MachinePartners::locateMaintenance(core::data::Dataset &maintenance,
                                        const core::data::Dataset &line)
{
    if (!line.isActive() || line.isEmpty())
        return false;
    if (!maintenance.isActive())
        maintenance.open();
    if (auto *table = dynamic_cast<core::data::TableDataset *>(&maintenance))
        table->setIndexName(u"byMDplan"_s);
    return maintenance.locate(
        u"EvidCisloStroje;DruhUdrzby;ProfPC"_s,
        {line[u"IDstroje"_s].value(), line[u"IDprof"_s].value(), line[u"ProfPC"_s].value()},
        core::data::LocateOptions{true, false});
}

} // namespace machines::card
