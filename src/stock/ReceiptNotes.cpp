/*
 * Collects note lines for display and, apart from them, the codes of the materials whose notes can
 * be cleared from MatCis.
 */
#include "stock/ReceiptNotes.h"

#include "core/db/Connection.h"
#include "core/db/Transaction.h"

using namespace Qt::StringLiterals;

namespace stock {

void ReceiptNotes::addTyped(const QStringList &notes)
{
    m_lines.append(notes);
}

void ReceiptNotes::addFromOrder(const QString &code, const QString &name, const QStringList &notes)
{
    // A material without notes gets no heading and does not enter m_materials, so clearCards()
    // leaves its card alone.
    if (notes.isEmpty())
        return;
    const QString dashes(58, u'-');
    m_lines << dashes << u"["_s + code + u"] "_s + name << dashes;
    m_lines << notes << QString();
    m_materials.append(code);
}

void ReceiptNotes::clear()
{
    m_lines.clear();
    m_materials.clear();
}

// The current material counts only when the list is empty. Typed notes add no code, so they alone
// lead to this fallback. The panel's own lines stay until clear().
void ReceiptNotes::clearCards(core::db::Connection &connection,
                              const QString &currentMaterial) const
{
    QStringList codes = m_materials;
    if (codes.isEmpty() && !currentMaterial.isEmpty())
        codes.append(currentMaterial);
    core::db::Transaction transaction(connection);
    for (const QString &code : std::as_const(codes))
        connection.exec(
            u"UPDATE MatCis SET StrM01 = NULL, StrM02 = NULL, StrM03 = NULL WHERE KodMat = ?"_s,
            {code});
    transaction.commit();
}

} // namespace stock
