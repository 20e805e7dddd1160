/*
 * Gives the ERP imports one wording for the overwrite question and one comparison for finding a
 * material.
 */
#include "stock/erp/ErpCommon.h"

#include "core/app/Prompt.h"
#include "core/schema/tables/IndexKeys.h"

#include <QCoreApplication>

namespace stock::erp {

bool askOverwrite(core::Prompt &prompt, const QString &firstLine, const QString &stored,
                  const QString &theirs, bool showValues)
{
    QString text = firstLine + erpBreak;
    // Both labels are ten characters long, so the two values start at the same position in a
    // fixed-width font.
    if (showValues)
        text += QCoreApplication::translate("stock::TfmImports", "Velmaris: ") + stored + erpBreak
            + QCoreApplication::translate("stock::TfmImports", "ABRA    : ") + theirs + erpBreak;
    text += QCoreApplication::translate("stock::TfmImports", "Chcete přepsat?");
    return prompt.confirm(text);
}

// The text holds one placeholder, so callers bind the code at the place where they append it.
QString materialKey()
{
    return core::schema::keyEquals(QStringLiteral("MatCis"), QStringLiteral("byKodMat"));
}

} // namespace stock::erp
