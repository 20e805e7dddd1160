/*
 * Holds a partner's stored values next to those looked up in the register and writes the looked-up
 * ones back. The constructor reads the stored side once; take then fills the found side from the
 * subject's seat, and takeOffice may afterwards replace the address part. The rows serve only
 * display and comparison, while write works from separate members that keep the looked-up values,
 * empty ones included.
 */
#include "purchasing/partners/AresComparison.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace purchasing::partners {

AresComparison::AresComparison(const core::data::Dataset &partner)
{
    // An inactive or empty dataset gives empty stored values instead of being read; a record just
    // being inserted into an empty dataset is still read.
    const auto stored = [&partner](const QString &field) {
        return partner.isActive() && (!partner.isEmpty() || partner.isEditing())
            ? partner[field].asString()
            : QString();
    };
    m_rows = {{tr("Název"), u"Nazev"_s, stored(u"Nazev"_s), {}},
              {tr("Ulice"), u"Ulice"_s, stored(u"Ulice"_s), {}},
              {tr("PSČ"), u"PSC"_s, stored(u"PSC"_s), {}},
              {tr("Místo (obec)"), u"Mesto"_s, stored(u"Mesto"_s), {}},
              {tr("DIČ (plátce DPH)"), u"DIC"_s, stored(u"DIC"_s), {}}};
}

AresComparison::Row &AresComparison::row(const QString &field)
{
    // The result is dereferenced at once, so field must be one of the five names the constructor
    // put into m_rows.
    return *std::find_if(m_rows.begin(), m_rows.end(),
                         [&field](const Row &r) { return r.field == field; });
}

void AresComparison::show(const QString &field, const QString &value)
{
    // An empty value leaves the row's found text as it was, so take followed by takeOffice keeps
    // the seat's text in a row the office has no value for.
    if (!value.isEmpty())
        row(field).found = value;
}

void AresComparison::take(const AresSubject &subject)
{
    m_name = subject.name;
    m_street = subject.seat.street();
    m_town = subject.seat.city;
    m_postCode = subject.seat.postCode;
    m_vat = subject.vat;
    show(u"Nazev"_s, m_name);
    show(u"Ulice"_s, m_street);
    show(u"PSC"_s, m_postCode);
    show(u"Mesto"_s, m_town);
    show(u"DIC"_s, m_vat);
}

// Name and VAT number stay as take left them, so take has to come first.
void AresComparison::takeOffice(const AresAddress &office)
{
    m_street = office.street();
    m_town = office.city;
    m_postCode = office.postCode;
    show(u"Ulice"_s, m_street);
    show(u"PSC"_s, m_postCode);
    show(u"Mesto"_s, m_town);
}

bool AresComparison::anyDiffers() const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [](const Row &r) { return r.differs(); });
}

QString AresComparison::storedTown() const
{
    return const_cast<AresComparison *>(this)->row(u"Mesto"_s).stored;
}

bool AresComparison::townDiffers() const
{
    const Row &town = const_cast<AresComparison *>(this)->row(u"Mesto"_s);
    // A partner without a stored town has nothing to compare, although its row differs as soon as
    // the register gives a town.
    return town.differs() && !town.stored.isEmpty();
}

void AresComparison::write(core::data::Dataset &partner) const
{
    if (!partner.isEditing())
        partner.edit();
    const auto put = [&partner](const QString &field, const QString &value) {
        core::data::Field &target = partner[field];
        // A field size of 0 means no limit. With size 5, "110 00" is stored as "110 0"; an empty
        // text becomes null rather than an empty string.
        const QString cut = target.size() > 0 ? value.left(target.size()) : value;
        target.setValue(cut.isEmpty() ? QVariant() : QVariant(cut));
    };
    put(u"Nazev"_s, m_name);
    put(u"Ulice"_s, m_street);
    put(u"Mesto"_s, m_town);
    put(u"PSC"_s, m_postCode);
    put(u"DIC"_s, m_vat);
    partner.post();
}

QString AresComparison::outcome(const QString &ico) const
{
    const QString first =
        tr("Vyhledávání v systému ARES pro IČ ") + u'"' + ico + u'"' + tr(" bylo úspěšné.");
    return first + u"\n\r"_s
        + (anyDiffers() ? tr("Chcete aktualizovat hodnoty v Velmarisu?")
                        : tr("Všechny údaje v Velmarisu jsou aktuální."));
}

} // namespace purchasing::partners
