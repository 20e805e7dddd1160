#pragma once

#include <QDate>
#include <QString>

namespace core::data {
class Dataset;
}

namespace core::modules::tdmobj {

// The numbering formula of an order or job series (a row of RadyObj, RadyZak): a fixed text, a
// date part and a counter, in the order the three positions give, joined by
// the two separators. A part that is switched off stays an empty text between
// the separators.
struct OrderNumberPattern
{
    bool JeText = false;
    QString VzorText;
    bool JeDatum = false;
    QString VzorDatum;
    int PorText = 0;
    int PorDatum = 0;
    int PorCisObj = 0;
    QString Oddelovac1;
    QString Oddelovac2;

    // The pattern of the row the series dataset stands on; job series name
    // their counter's position PorCisZak.
    static OrderNumberPattern of(const data::Dataset &series,
                                 const QString &counterPosition = QStringLiteral("PorCisObj"));

    // The date in one of the eight date patterns; empty for any other pattern.
    static QString datePart(const QString &pattern, QDate date);
    // The counter, zero-filled to `digits` when asked (never shortened).
    static QString counterPart(int counter, bool zeroFill, int digits);

    // The number with the given counter part; empty when the positions are not
    // 1, 2 and 3 in some order, or when the joined text is empty.
    QString compose(const QString &counter, QDate date) const;
    // The readable formula a series editor stores in Vzorec: the text, the
    // date letters and "nnnnn" for the counter (counterSwitch on), each empty
    // when switched off, in the order of their positions.
    QString readable(bool withCounter) const;
    // Whether two parts share a position.
    bool positionsRepeat() const;

    // The three parts in the order of their positions, joined by the
    // separators; empty when the positions are not 1, 2 and 3 in some order.
    QString arrange(const QString &text, const QString &dated, const QString &counter) const;
};

} // namespace core::modules::tdmobj
