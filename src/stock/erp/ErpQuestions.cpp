/*
 * Assembles the question whether the ERP's value may replace the stored one and returns the user's
 * answer.
 */
#include "stock/erp/ErpQuestions.h"

#include "core/app/Prompt.h"

#include <QCoreApplication>

namespace stock::erp {

bool askOverwrite(core::Prompt &prompt, const QString &firstLine, const QString &stored,
                  const QString &theirs, bool showValues)
{
    QString text = firstLine + erpBreak;
    // With values the text has four lines, the stored value above the ERP's; without them it has
    // two.
    if (showValues)
        text += QCoreApplication::translate("stock::TfmImports", "Velmaris: ") + stored + erpBreak
            + QCoreApplication::translate("stock::TfmImports", "ABRA    : ") + theirs + erpBreak;
    text += QCoreApplication::translate("stock::TfmImports", "Chcete přepsat?");
    return prompt.confirm(text);
}

} // namespace stock::erp
