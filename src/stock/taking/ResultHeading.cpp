/*
 * Builds the heading and the difference text for the result prints, from the period's closing
 * times and from two sums of money.
 */
#include "stock/taking/ResultHeading.h"

#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"

#include <QLocale>
#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace stock::taking {

QString ResultHeading::subheading(const core::db::Connection &connection, const QString &uco)
{
    // Turns year and month round for the reader: "202403" becomes "03/2024".
    const QString period = uco.mid(4, 2) + u"/"_s + uco.left(4);
    const QString current =
        connection.scalar(u"SELECT AktUcoSkl FROM Param"_s).toString().trimmed();
    QSqlQuery header = connection.exec(
        u"SELECT DatCasUcUZ, DatCasPredUZ FROM SkladStavUcoH WHERE UcO = ?"_s, {uco});
    const bool found = header.next();
    const QString first = tr("Ocenění inventury je konečné až s účetní uzávěrkou měsíce, protože "
                             "během měsíce se mohou ještě měnit ceny na příjemkách. Stav účetní "
                             "uzávěrky (")
        + period;
    // Gives an empty text when the period has no header row or the time is NULL.
    const auto when = [&](int column) {
        return found && !header.value(column).isNull()
            ? core::data::formatDateTime(header.value(column).toDateTime())
            : QString();
    };
    // Text comparison follows time because year comes before month in equal width: "202404" is
    // after "202403". The current period itself counts as open.
    if (current > uco)
        return first + tr("): [uzavřeno] , takže ocenění už je konečné. Poslední přepočet: ")
            + when(0);
    return first + tr("): [otevřeno] , takže ocenění se ještě může změnit. Poslední přepočet: ")
        + when(1);
}

QString ResultHeading::difference(core::services::Money surplus, core::services::Money shortage)
{
    // Rounding comes before the test for 0, so a difference of 0.004 prints as nothing.
    const double value = std::round((surplus - shortage).toDouble() * 100) / 100;
    return value == 0 ? QString() : QLocale().toString(value, 'g', 15);
}

} // namespace stock::taking
