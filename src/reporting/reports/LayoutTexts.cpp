/*
 * Takes a translation equal to its source text as missing and then asks the shared context.
 */
#include "reporting/reports/LayoutTexts.h"

#include <QCoreApplication>

namespace reporting {

QString layoutText(const char *context, const char *text)
{
    const QString own = QCoreApplication::translate(context, text);
    return own != QString::fromUtf8(text) ? own : QCoreApplication::translate("reporting", text);
}

} // namespace reporting
