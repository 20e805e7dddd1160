#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <optional>

namespace core::db {
class Connection;
}

namespace stock::catalogue {

// The numbering formula of a material group (CisSkupMat): up to three parts
// (text 1; text 2, optionally followed by the year and month; the running
// number with a minimum of digits) in the order their positions give,
// joined by two separators. An empty part keeps its separators.
struct MaterialCodeFormula
{
    Q_DECLARE_TR_FUNCTIONS(stock::catalogue::MaterialCodeFormula)

public:
    bool withText1 = false, withText2 = false, withNumber = false, withYearMonth = false;
    QString text1, text2, separator1, separator2;
    int position1 = 0, position2 = 0, positionNumber = 0;
    int digits = 5;

    // The group's formula as stored; none when the group is not found.
    static std::optional<MaterialCodeFormula> read(const core::db::Connection &connection,
                                                   const QString &group);

    // The code with the running number; empty when the positions are not
    // 1, 2 and 3 in some order.
    QString code(int number, const QDate &today) const;
    // The formula as the group list shows it ("ND-nnnn/").
    QString displayText() const;
    // Two parts given one position.
    bool samePositions() const;
    // Why the formula cannot be stored ("" when it can): equal positions, or
    // a text over 40 characters.
    QString refusal() const;

private:
    QString join(const QString &t1, const QString &t2, const QString &number) const;
};

} // namespace stock::catalogue
