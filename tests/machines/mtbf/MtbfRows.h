/*
 * Builds the column maps for day and downtime rows, so that the module fixture and the screen
 * fixture insert identical data.
 */
#pragma once

#include "core/modules/tdmdiag/DowntimeRules.h"

#include <QDate>
#include <QTime>
#include <QVariantMap>

namespace mtbftest {

// A day of available time (StrDispCas).
inline QVariantMap dayRow(const QString &machine, QDate date, QTime available)
{
    return {{QStringLiteral("EvidCisStroje"), machine},
            {QStringLiteral("VyrDat"), date},
            {QStringLiteral("DispCas"), available}};
}

// A downtime row (StrSledPro) with its length.
inline QVariantMap stopRow(const QString &machine, QDate date, QTime from, QTime to, bool failure,
                           const QString &type)
{
    // The failure flag is taken as given and not derived from the type, so a test can store type P
    // with the flag false. DelkaProstoje is computed from the two times by the program's own rule.
    return {{QStringLiteral("EvidCisStroje"), machine},
            {QStringLiteral("VyrDat"), date},
            {QStringLiteral("CasProstOd"), from},
            {QStringLiteral("CasProstDo"), to},
            {QStringLiteral("TypProstoje"), type},
            {QStringLiteral("JePorucha"), failure},
            {QStringLiteral("DelkaProstoje"),
             core::modules::tdmdiag::DowntimeRules::stopLength(from, to)}};
}

} // namespace mtbftest
