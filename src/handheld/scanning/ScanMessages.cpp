/*
 * Builds the texts shown when a read code leads nowhere. The not-found messages share one helper
 * that sets the quoted code between a translated noun and a translated ending; the URI message is
 * put together on its own.
 */
#include "handheld/scanning/ScanMessages.h"

using namespace Qt::StringLiterals;

namespace handheld::scanning {

namespace {

// With "Stroj" and the code 1234 the result reads: Stroj "1234" nenalezen!
QString notFound(const QString &word, const QString &code, const QString &trailing)
{
    return word + u" \""_s + code + u"\" "_s + trailing;
}

} // namespace

QString ScanMessages::machineNotFound(const QString &code)
{
    return notFound(tr("Stroj"), code, tr("nenalezen!"));
}

QString ScanMessages::materialNotFound(const QString &code)
{
    return notFound(tr("Materiál"), code, tr("nenalezen!"));
}

QString ScanMessages::toolNotFound(const QString &code)
{
    return notFound(tr("Nástroj"), code, tr("nenalezen!"));
}

QString ScanMessages::taskNotFound(const QString &code)
{
    return notFound(tr("Úkon"), code, tr("nenalezen!"));
}

QString ScanMessages::reportTypeNotFound(const QString &code)
{
    return notFound(tr("Typ hlášení"), code, tr("nenalezen!"));
}

QString ScanMessages::locationNotFound(const QString &code)
{
    // The ending is a parameter because it agrees with the noun's gender.
    return notFound(tr("Umístění"), code, tr("nenalezeno!"));
}

QString ScanMessages::invalidUri(const QString &code)
{
    return tr("QR kód neobsahuje platnou URI") + u"\r\n \""_s + code + u'"';
}

} // namespace handheld::scanning
