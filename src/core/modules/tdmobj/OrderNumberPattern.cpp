/*
 * Reads a series row into a plain value and turns it into text along two paths: compose puts in
 * the real date digits and a finished counter string, readable puts the pattern letters and
 * "nnnnn" in the same places. Both end in arrange, which alone checks the positions, so a stored
 * formula and the numbers made from it share one layout.
 */
#include "core/modules/tdmobj/OrderNumberPattern.h"

#include "core/data/Dataset.h"

#include <array>

namespace core::modules::tdmobj {

using namespace Qt::StringLiterals;

OrderNumberPattern OrderNumberPattern::of(const data::Dataset &series,
                                          const QString &counterPosition)
{
    OrderNumberPattern p;
    p.JeText = series[u"JeText"_s].asBool();
    p.VzorText = series[u"VzorText"_s].asString();
    p.JeDatum = series[u"JeDatum"_s].asBool();
    p.VzorDatum = series[u"VzorDatum"_s].asString();
    p.PorText = series[u"PorText"_s].asInt();
    p.PorDatum = series[u"PorDatum"_s].asInt();
    p.PorCisObj = series[counterPosition].asInt();
    p.Oddelovac1 = series[u"Oddelovac1"_s].asString();
    p.Oddelovac2 = series[u"Oddelovac2"_s].asString();
    return p;
}

QString OrderNumberPattern::datePart(const QString &pattern, QDate date)
{
    struct Format
    {
        QString pattern;
        QString format;
    };
    // Only a whole pattern in capitals matches. RRMM for 5 March 2024 gives 2403, while RRMM with
    // anything added to it gives an empty date part.
    static const std::array formats{
        Format{u"RRRR"_s, u"yyyy"_s},     Format{u"RR"_s, u"yy"_s},
        Format{u"MMRR"_s, u"MMyy"_s},     Format{u"RRMM"_s, u"yyMM"_s},
        Format{u"DDMMRR"_s, u"ddMMyy"_s}, Format{u"DDMMRRRR"_s, u"ddMMyyyy"_s},
        Format{u"RRMMDD"_s, u"yyMMdd"_s}, Format{u"RRRRMMDD"_s, u"yyyyMMdd"_s},
    };
    for (const Format &f : formats) {
        if (f.pattern == pattern)
            return date.toString(f.format);
    }
    return {};
}

QString OrderNumberPattern::counterPart(int counter, bool zeroFill, int digits)
{
    const QString text = QString::number(counter);
    // With 5 digits, 42 becomes 00042 and 123456 stays as it is.
    return zeroFill ? text.rightJustified(digits, u'0') : text;
}

QString OrderNumberPattern::compose(const QString &counter, QDate date) const
{
    return arrange(JeText ? VzorText : QString(), JeDatum ? datePart(VzorDatum, date) : QString(),
                   counter);
}

QString OrderNumberPattern::readable(bool withCounter) const
{
    return arrange(JeText ? VzorText : QString(), JeDatum ? VzorDatum : QString(),
                   withCounter ? u"nnnnn"_s : QString());
}

bool OrderNumberPattern::positionsRepeat() const
{
    // Compares the positions only with each other: 1, 2 and 7 do not repeat, yet arrange still
    // returns an empty text for them.
    return PorText == PorDatum || PorText == PorCisObj || PorDatum == PorCisObj;
}

QString OrderNumberPattern::arrange(const QString &text, const QString &dated,
                                    const QString &counter) const
{
    std::array<const QString *, 3> parts{};
    for (const auto &[position, part] :
         {std::pair{PorText, &text}, std::pair{PorDatum, &dated}, std::pair{PorCisObj, &counter}}) {
        // A taken slot is refused like a position out of range, so after three passes no pointer
        // is null. Text OB at 2, date 24 at 1, counter 0007 at 3, with separators "-" and "/",
        // give 24-OB/0007.
        if (position < 1 || position > 3 || parts[size_t(position - 1)])
            return {};
        parts[size_t(position - 1)] = part;
    }
    return *parts[0] + Oddelovac1 + *parts[1] + Oddelovac2 + *parts[2];
}

} // namespace core::modules::tdmobj
