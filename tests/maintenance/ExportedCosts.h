#pragma once

#include "core/services/xlsx/XlsxSheet.h"

#include <QStringList>

namespace maintenancetest {

// The titles of an exported sheet's first row, up to its first empty cell.
inline QStringList exportedTitles(const QString &path)
{
    const auto sheet = core::services::XlsxSheet::readFirst(path);
    QStringList titles;
    for (int column = 1; !sheet.cell(1, column).isEmpty(); ++column)
        titles.append(sheet.cell(1, column));
    return titles;
}

// The cost columns of a maintenance list among those titles, by field name or
// caption: what a user whose costs are hidden never gets.
inline QStringList costsAmong(const QStringList &titles)
{
    QStringList found;
    for (const QString &cost :
         {QStringLiteral("IntNaklady"), QStringLiteral("Int.náklady"), QStringLiteral("MatNaklady"),
          QStringLiteral("Mat.náklady"), QStringLiteral("ProstojNaklady"),
          QStringLiteral("CelkNakladyCalc")})
        if (titles.contains(cost))
            found.append(cost);
    return found;
}

} // namespace maintenancetest
