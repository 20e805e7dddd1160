/*
 * Loads a group's numbering formula from CisSkupMat and turns it into text. Both code and
 * displayText prepare the three parts and leave their order to join; one fills in the real number
 * and date, the other placeholders. The checks in refusal work on the placeholder text, so they
 * need neither a number nor a date.
 */
#include "stock/catalogue/MaterialCodeFormula.h"

#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock::catalogue {

namespace {

int placesOf(int digits)
{
    return digits >= 1 && digits <= 5 ? digits : 5;
}

} // namespace

std::optional<MaterialCodeFormula> MaterialCodeFormula::read(const core::db::Connection &connection,
                                                             const QString &group)
{
    QSqlQuery row = connection.exec(
        u"SELECT JeText1, JeText2, JeCislo, YYMM, VzorText1, VzorText2, Oddelovac1, Oddelovac2, "
        u"PorText1, PorText2, PorCislo, PocetMistCisla FROM CisSkupMat WHERE Skupina = ?"_s,
        {group});
    if (!row.next())
        return std::nullopt;
    MaterialCodeFormula f;
    f.withText1 = row.value(0).toBool();
    f.withText2 = row.value(1).toBool();
    f.withNumber = row.value(2).toBool();
    f.withYearMonth = row.value(3).toBool();
    f.text1 = row.value(4).toString();
    f.text2 = row.value(5).toString();
    f.separator1 = row.value(6).toString();
    f.separator2 = row.value(7).toString();
    f.position1 = row.value(8).toInt();
    f.position2 = row.value(9).toInt();
    f.positionNumber = row.value(10).toInt();
    // A plain toInt would turn a null into 0, for which displayText shows no digits, so the
    // default of 5 is set here.
    f.digits = row.value(11).isNull() ? 5 : row.value(11).toInt();
    return f;
}

QString MaterialCodeFormula::join(const QString &t1, const QString &t2, const QString &n) const
{
    const QString &o1 = separator1;
    const QString &o2 = separator2;
    // The positions become a three-digit key. Positions 2, 1 and 3 for text 1, text 2 and the
    // number give 213: text 2, separator 1, text 1, separator 2, number.
    const int key = position1 * 100 + position2 * 10 + positionNumber;
    switch (key) {
    case 123: return t1 + o1 + t2 + o2 + n;
    case 132: return t1 + o1 + n + o2 + t2;
    case 213: return t2 + o1 + t1 + o2 + n;
    case 231: return n + o1 + t1 + o2 + t2;
    case 312: return t2 + o1 + n + o2 + t1;
    case 321: return n + o1 + t2 + o2 + t1;
    default: return {};
    }
}

QString MaterialCodeFormula::code(int number, const QDate &today) const
{
    const QString t1 = withText1 ? text1 : QString();
    QString t2;
    // The year and month hang on text 2, so withYearMonth has no effect without it. In March 2024
    // the text "A" becomes "A2403".
    if (withText2)
        t2 = withYearMonth ? text2 + today.toString(u"yyMM"_s) : text2;
    // The width is a minimum: with 4 digits, 42 gives "0042" while 12345 stays whole.
    const QString n =
        withNumber ? u"%1"_s.arg(number, placesOf(digits), 10, QLatin1Char('0')) : QString();
    return join(t1, t2, n);
}

QString MaterialCodeFormula::displayText() const
{
    const QString t1 = withText1 ? text1 : QString();
    QString t2;
    if (withText2)
        t2 = withYearMonth ? text2 + u"YYMM"_s : text2;
    const QString n = withNumber && digits >= 1 && digits <= 5 ? QString(digits, u'n') : QString();
    return join(t1, t2, n);
}

bool MaterialCodeFormula::samePositions() const
{
    return position1 == position2 || position1 == positionNumber || position2 == positionNumber;
}

QString MaterialCodeFormula::refusal() const
{
    // Positions such as 1, 1 and 2 make join return an empty text, which the length check would
    // accept, so equal positions are tested first.
    if (samePositions())
        return tr("Stejná pořadí. Nelze uložit!");
    if (displayText().size() > 40)
        return tr("Vzorec je na více jak 40 míst!") + u"\n\r"_s
            + tr("Upravte tak, aby ve vzorci bylo max 40 znaků.");
    return {};
}

} // namespace stock::catalogue
