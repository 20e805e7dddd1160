/*
 * Turns a click on a column title into an index name through two fixed tables. afterClick tries
 * the alternating columns first, then those with one index. The sort entries in
 * machineRegisterDeclaration hold the same pairs, so a change to one belongs in the other too.
 */
#include "machines/MachineListOrder.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// Columns whose index alternates: field, stem of "<stem>Asc" and "<stem>Des".
const std::array<std::pair<QStringView, QStringView>, 5> alternating{{
    {u"EvidCislo", u"byEvidCislo"},
    {u"Nazev", u"byNazev"},
    {u"BodOdstavky", u"byBodOdstavky"},
    {u"NaklStredisko", u"byNaklStred"},
    {u"Zkratka", u"byZkratka"},
}};

// Columns with one index.
const std::array<std::pair<QStringView, QStringView>, 11> single{{
    {u"JineEvidCislo", u"byJineEvidCislo"},
    {u"Typ1", u"byTyp1"},
    {u"Typ2", u"byTyp2"},
    {u"Typ3", u"byTyp3"},
    {u"Typ4", u"byTyp4"},
    {u"PripojenK", u"byPripojenK"},
    {u"Utvar", u"byUtvar"},
    {u"Umisteni", u"byUmisteni"},
    {u"Riziko", u"byRiziko"},
    {u"ZodOsobaSafety", u"byZodpOsobaSafety"},
    {u"ZodOsobaStroj", u"byZodpOsobaStroj"},
}};

// Field names are compared without regard to case.
bool same(QStringView a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// The caller keeps the mark and passes it in; nothing is remembered here.
std::optional<MachineListOrder> MachineListOrder::afterClick(const QString &field, bool wasMarked,
                                                             bool wasDescending)
{
    for (const auto &[name, stem] : alternating)
        if (same(name, field)) {
            // The first click sorts ascending, each further one turns the order.
            const bool descending = wasMarked && !wasDescending;
            // For Nazev, an unmarked column gives byNazevAsc, the next click byNazevDes, the one
            // after byNazevAsc again. Without a mark, wasDescending has no effect.
            return MachineListOrder{stem.toString() + (descending ? u"Des"_s : u"Asc"_s),
                                    descending};
        }
    for (const auto &[name, index] : single)
        if (same(name, field))
            return MachineListOrder{index.toString(), false};
    return std::nullopt;
}

} // namespace machines
