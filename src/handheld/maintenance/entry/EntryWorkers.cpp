#include "handheld/maintenance/entry/EntryWorkers.h"

#include "handheld/shell/HandheldUser.h"
#include "handheld/stock/StockRules.h"

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

void EntryWorkers::fill(const remote::RemoteRows &workers, const QSet<QString> &rights,
                        const shell::HandheldUser &user)
{
    m_workers = workers;
    m_items.clear();
    m_own.clear();
    const bool filterOn = user.param(u"JeFiltrPrac"_s).toBool();
    const QString ownNumber = user.osCis >= 0 ? QString::number(user.osCis) : QString();
    for (int i = 0; i < workers.count(); ++i) {
        const QString number = workers.value(i, u"OsobniCislo"_s).toString();
        const QString item = u'[' + number + u"] "_s + workers.value(i, u"Prijmeni"_s).toString()
            + u' ' + workers.value(i, u"Jmeno"_s).toString();
        const bool own = !ownNumber.isEmpty() && number == ownNumber;
        if (own)
            m_own = item;
        if (!filterOn || user.typUis == 1 || own || rights.contains(number))
            m_items << item;
    }
    m_filled = true;
}

EntryWorker EntryWorkers::choose(const QString &item) const
{
    EntryWorker worker;
    worker.item = item;
    const QString number = stock::codeInBrackets(item);
    for (int i = 0; i < m_workers.count(); ++i) {
        if (m_workers.value(i, u"OsobniCislo"_s).toString() != number)
            continue;
        worker.kodProfs = m_workers.value(i, u"KodProfs"_s).toString();
        worker.aktTeam = m_workers.value(i, u"AktTeam"_s).toString();
        break;
    }
    return worker;
}

} // namespace handheld::maintenance
