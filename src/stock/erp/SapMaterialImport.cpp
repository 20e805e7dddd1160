/*
 * Fetches the material master from SAP, copies it into memory and writes it to the catalogue
 * tables. run logs on, calls the remote function and reads its table before the transaction opens,
 * so no database lock waits on SAP. firstMessage turns the answer's message table into text for
 * the prompt, both after a failed call and after a successful import. Exceptions thrown once the
 * logon has succeeded end in run, which shows them and returns false with the scope uncommitted.
 */
#include "stock/erp/SapMaterialImport.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "stock/erp/ErpCommon.h"
#include "stock/sap/SapRfc.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace stock::erp {

SapMaterialImport::SapMaterialImport(core::db::Connection &connection, core::Prompt &prompt,
                                     sap::SapRfc &rfc)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_rfc(rfc)
{
}

QString SapMaterialImport::firstMessage(sap::SapFunction &function, const QString &title,
                                        bool warningsOnly)
{
    const sap::SapTable &messages = function.table(u"I_MESSAGE"_s);
    // Rows and columns of a SapTable count from 1, so row 1 is the first message.
    if (messages.rowCount() < 1)
        return {};
    const QString type = messages.value(1, 1).toString().trimmed();
    // With warningsOnly a type such as "S" gives an empty text; without it the same message is
    // returned.
    if (warningsOnly && type != u"A"_s && type != u"E"_s && type != u"W"_s)
        return {};
    return title + erpBreak + type + erpBreak + messages.value(1, 2).toString();
}

bool SapMaterialImport::run()
{
    if (!m_rfc.logOn())
        return false;
    try {
        const std::unique_ptr<sap::SapFunction> function = m_rfc.function(functionName);
        if (!function->call()) {
            // The module's own message comes first if it has type A, E or W; the exception text
            // follows in either case.
            if (const QString message = firstMessage(*function, tr("Chyba refresh!"), true);
                !message.isEmpty())
                m_prompt.message(message);
            m_prompt.message(function->exception());
            return false;
        }
        struct Material
        {
            QString code, name, kind, group, unit;
        };
        std::vector<Material> materials;
        const sap::SapTable &master = function->table(u"I_MARA"_s);
        for (int i = 1; i <= master.rowCount(); ++i)
            materials.push_back({master.value(i, 1).toString(), master.value(i, 2).toString(),
                                 master.value(i, 3).toString(), master.value(i, 4).toString(),
                                 master.value(i, 5).toString()});
        core::db::SaveScope scope(m_connection);
        for (const Material &m : materials) {
            // Two materials with the same new group insert it once, because the second one's
            // SELECT already finds the first one's row. A material without a group adds nothing
            // here.
            if (!m.group.isEmpty()
                && !m_connection.scalar(u"SELECT 1 FROM CisSkupMat WHERE Skupina = ?"_s, {m.group})
                        .isValid())
                m_connection.exec(u"INSERT INTO CisSkupMat (Skupina, Nazev) VALUES (?, ?)"_s,
                                  {m.group, m.group});
            // One list serves both statements: the code stands last because it fills the WHERE of
            // the UPDATE and the last column of the INSERT. Reordering it means changing both.
            const QVariantList values{m.name, m.kind, m.group, m.unit, m.code};
            if (m_connection.scalar(u"SELECT 1 FROM MatCis WHERE "_s + materialKey(), {m.code})
                    .isValid())
                m_connection.exec(u"UPDATE MatCis SET NazevMat = ?, DruhMat = ?, ArtGrp = ?, "
                                  u"Jednotka = ? WHERE "_s
                                      + materialKey(),
                                  values);
            else
                m_connection.exec(u"INSERT INTO MatCis (NazevMat, DruhMat, ArtGrp, Jednotka, "
                                  u"KodMat) VALUES (?, ?, ?, ?, ?)"_s,
                                  values);
        }
        scope.commit();
        m_prompt.message(tr("Import proběhl O.K."));
        // Shown after the commit and whatever its type, so it can't affect what was written.
        if (const QString message = firstMessage(*function, tr("Hlášení ze SAPu!!"), false);
            !message.isEmpty())
            m_prompt.message(message);
        return true;
    } catch (const std::exception &error) {
        m_prompt.warning(tr("Chyba importu!"));
        m_prompt.message(QString::fromUtf8(error.what()), core::Prompt::Icon::Error);
        return false;
    }
}

} // namespace stock::erp
