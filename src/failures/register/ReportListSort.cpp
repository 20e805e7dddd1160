/*
 * Translates a clicked column into the name of the index that orders the list. sorts() and
 * indexAfterClick() consult the same table, so a column reported as sortable also yields an index.
 * No state is kept: the direction of the estimated end is worked out from the index name the
 * caller passes in.
 */
#include "failures/register/ReportListSort.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

const QString estimatedEnd = QStringLiteral("OdhadKonecOpravy");
const QString estimatedAsc = QStringLiteral("byOdhadKonecOpravyAsc");
const QString estimatedDes = QStringLiteral("byOdhadKonecOpravyDes");

// Keys have to be lower case, because both lookups lower the field name first. Index names do not
// always follow the field: kdy selects byDatum and evidcislo selects byDefault.
const QHash<QString, QString> &indexes()
{
    static const QHash<QString, QString> byField = {
        {u"evidcislo"_s, u"byDefault"_s},        {u"porhlas"_s, u"byPorHlas"_s},
        {u"typhlas"_s, u"byTypHlas"_s},          {u"kdo"_s, u"byKdo"_s},
        {u"vyrizeno"_s, u"byVyrizeno"_s},        {u"odsunuto"_s, u"byOdsunuto"_s},
        {u"kdyvyr"_s, u"byKdyVyr"_s},            {u"kdovyr"_s, u"byKdoVyr"_s},
        {u"bododstavky"_s, u"byBodOdstavky"_s},  {u"naklstredisko"_s, u"byNaklStred"_s},
        {u"umisteni"_s, u"byUmisteni"_s},        {u"typres"_s, u"byTypRes"_s},
        {u"vyresitdo"_s, u"byVyresitDo"_s},      {u"kontroladne"_s, u"byKontrolaDne"_s},
        {u"zdroj"_s, u"byZdroj"_s},              {u"rozbtyp1"_s, u"byRozbTyp1"_s},
        {u"rozbtyp2"_s, u"byRozbTyp2"_s},        {u"rozbtyp3"_s, u"byRozbTyp3"_s},
        {u"rozbtyp4"_s, u"byRozbTyp4"_s},        {u"kdy"_s, u"byDatum"_s},
        {u"nazev"_s, u"byNazev"_s},              {u"cispovolenky"_s, u"byCisPovolenky"_s},
        {estimatedEnd.toLower(), estimatedAsc},
    };
    return byField;
}

} // namespace

bool ReportListSort::sorts(const QString &field)
{
    return indexes().contains(field.toLower());
}

std::optional<QString> ReportListSort::indexAfterClick(const QString &field,
                                                       const QString &currentIndex)
{
    const auto found = indexes().constFind(field.toLower());
    // No value, rather than an empty name, tells the caller that the column does not sort.
    if (found == indexes().constEnd())
        return std::nullopt;
    // Only the ascending index turns to descending. From byOdhadKonecOpravyDes, or from another
    // column's index such as byKdo, the click gives byOdhadKonecOpravyAsc.
    if (field.compare(estimatedEnd, Qt::CaseInsensitive) == 0)
        return currentIndex.compare(estimatedAsc, Qt::CaseInsensitive) == 0 ? estimatedDes
                                                                             : estimatedAsc;
    return *found;
}

} // namespace failures
