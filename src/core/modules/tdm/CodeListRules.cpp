/*
 * Keeps every holder of a code in step with the code list through handlers the constructor hangs
 * on the list's cursor. A post that changes Kod and a delete both end in moveMachines, which
 * rewrites the machines one by one through a cursor and each further table by one UPDATE. Both
 * callers hand it a non-empty old code.
 */
#include "core/modules/tdm/CodeListRules.h"

#include "core/data/AfterRollback.h"
#include "core/data/DataContext.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"

namespace core::modules::tdm {

using namespace Qt::StringLiterals;
using data::Dataset;

CodeListRules::CodeListRules(data::TableDataset &codes, const data::DataContext &context,
                             const QString &machineField, std::vector<Reference> references)
    : m_codes(codes)
    , m_connection(context.connection)
    , m_machineField(machineField)
    , m_references(std::move(references))
    , m_machines(context.connection, context.table(u"Stroje"_s), codes.name() + u"Stroje"_s)
    , m_deleted(context.connection, codes.table(), codes.name() + u"Smazat"_s)
    , m_save(codes, context.connection)
{
    codes.setIdentificationFields(u"Kod;Nazev"_s);
    m_machines.setIndexName(u"byEvidCisloAsc"_s);
    m_deleted.setIndexName(u"byKod"_s);

    codes.events.onNewRecord += [this](Dataset &row) {
        const QString table = m_connection.dialect().identifier(m_codes.table().name);
        const qint64 count = m_connection.scalar(u"SELECT COUNT(*) FROM "_s + table).toLongLong();
        row[u"Kod"_s] = u"New "_s + QString::number(count + 1);
    };
    codes.events.beforePost += [this](Dataset &row) {
        const QVariant from = row[u"Kod"_s].oldValue();
        const QVariant to = row[u"Kod"_s].value();
        // An empty old code must stop here, since moveMachines would match it to every machine
        // without a code. The comparison of the two codes heeds case, so a change from k1 to K1
        // counts as a rename.
        if (row.state() != Dataset::State::Edit || from.toString().isEmpty() || from == to)
            return;
        m_save.run([&] { moveMachines(from, to); }, {&m_machines});
    };
    // The machines and the row go together; the cursor's own delete then
    // finds nothing left to remove.
    codes.events.beforeDelete += [this](Dataset &row) {
        const QVariant code = row[u"Kod"_s].value();
        db::SaveScope write(m_connection, data::releasedCursors({&m_machines}));
        if (!code.toString().isEmpty())
            moveMachines(code, QVariant());
        if (!m_deleted.isActive())
            m_deleted.open();
        m_deleted.refresh();
        if (m_deleted.findKey({code}))
            m_deleted.remove();
        write.commit();
    };
}

void CodeListRules::moveMachines(const QVariant &from, const QVariant &to)
{
    if (!m_machines.isActive())
        m_machines.open();
    m_machines.refresh();
    const QString code = from.toString();
    // The walk is ordered by machine number, which the loop leaves alone, so a posted row keeps
    // its place and next() reaches the following machine. Case is ignored here: renaming K1 to K2
    // also moves a machine holding k1.
    for (m_machines.first(); !m_machines.eof(); m_machines.next()) {
        if (m_machines[m_machineField].asString().compare(code, Qt::CaseInsensitive) != 0)
            continue;
        m_machines.edit();
        m_machines[m_machineField] = to;
        m_machines.post();
    }
    const db::Dialect &dialect = m_connection.dialect();
    // The values follow the order of the marks: the new code for SET, the old one for WHERE.
    for (const Reference &reference : m_references)
        m_connection.exec(
            u"UPDATE %1 SET %2 = ? WHERE %2 = ?"_s.arg(dialect.identifier(reference.table),
                                                       dialect.identifier(reference.field)),
            {to, from});
}

} // namespace core::modules::tdm
