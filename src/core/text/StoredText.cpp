/*
 * Passes text without HTML markup through unchanged and lets QTextDocument strip the rest.
 */
#include "core/text/StoredText.h"

#include <QTextDocument>

namespace core::text {

QString plainTextOf(const QString &stored)
{
    if (!Qt::mightBeRichText(stored))
        return stored;
    QTextDocument document;
    document.setHtml(stored);
    return document.toPlainText();
}

} // namespace core::text
