/*
 * Checks that the PM card is complete and that its fault and repair end no earlier than they
 * start. The answers table drives firstMissing(), which yields the control to mark;
 * KontrolaPMkarty() keeps that name in m_marked and compares the dates only on a complete card.
 * leaving() wraps this for the card's own tab and passes the marked control on in its verdict.
 */
#include "maintenance/entry/checks/PmCardCheck.h"

#include "core/app/Prompt.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry::checks {

namespace {

// The names are plain UTF-16 literals so that the table can be constexpr; name() makes a QString
// of them when they are used.
struct Answer
{
    const char16_t *field;
    const char16_t *control;
    // Required only while this Boolean answer is "Ano".
    const char16_t *onlyWhen = nullptr;
};

// In the order the check looks for the first missing one.
constexpr Answer answers[] = {
    {u"DatPoruchy", u"cxDBDateEdit10"},
    {u"ZacatekPoruchy", u"cxDBDateEdit13"},
    {u"KonecPoruchy", u"cxDBDateEdit14"},
    {u"ZacatekOpravy", u"cxDBDateEdit11"},
    {u"KonecOpravy", u"cxDBDateEdit12"},
    {u"NazevPoruchy", u"DBMemo12"},
    {u"Komponent", u"DBEdit114"},
    {u"ZpusobOpravy", u"cgZpusobOpravy"},
    {u"PoruchaDil", u"cgPoruchaDil"},
    {u"KodPoskozeni", u"cgKodPoskozeni"},
    {u"KodPriciny", u"cgKodPriciny"},
    {u"SloPredejit", u"LMDDBRadioGroup1"},
    {u"ZjistilaPricina", u"LMDDBRadioGroup2"},
    {u"NutnaKontrola", u"LMDDBRadioGroup3"},
    {u"DilySklad", u"LMDDBRadioGroup4"},
    {u"JakaKontrola", u"DBEdit138", u"NutnaKontrola"},
    {u"NahrDily1", u"DBEdit139", u"DilySklad"},
    {u"PopisPoruchy", u"DBMemo9"},
    {u"PopisOpravy", u"DBMemo10"},
};

QString name(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// A Boolean answer is given once either "Ne" or "Ano" was chosen.
bool present(const core::data::Field &field)
{
    // An empty text counts as missing too, even when the field is not null.
    return !field.isNull() && !field.displayText().isEmpty();
}

} // namespace

PmCardCheck::PmCardCheck(core::data::TableDataset &card, core::Prompt &prompt)
    : m_card(card)
    , m_prompt(prompt)
{
}

QString PmCardCheck::firstMissing(const core::data::Dataset &card)
{
    for (const Answer &answer : answers) {
        // JakaKontrola is asked for only while NutnaKontrola is true, and NahrDily1 only while
        // DilySklad is. Both conditions stand earlier in the table than the answers that depend on
        // them, so an unanswered condition is reported itself instead of being read here as "no".
        if (answer.onlyWhen && !card[name(answer.onlyWhen)].asBool())
            continue;
        if (!present(card[name(answer.field)]))
            return name(answer.control);
    }
    return {};
}

bool PmCardCheck::KontrolaPMkarty()
{
    // Set anew on each run, so a complete card clears the mark of an earlier one.
    m_marked = firstMissing(m_card);
    if (!m_marked.isEmpty()) {
        m_prompt.warning(tr("Nejsou vyplněny všechny požadované údaje v PM kartě!") + u"\n\r"_s
                         + tr("Zkontrolujte a doplňte."));
        return false;
    }
    bool inOrder = true;
    // Equal times are in order. The four dates compared are all in the answers table, so none of
    // them is null by now.
    const auto before = [&](const QString &end, const QString &start) {
        return m_card[end].asDateTime() < m_card[start].asDateTime();
    };
    if (before(u"KonecPoruchy"_s, u"ZacatekPoruchy"_s)) {
        m_prompt.warning(tr("Datum konce poruchy je dřívější jak začátek!"));
        inOrder = false;
    }
    // Checked even when the fault's dates have failed, so a card with both pairs reversed brings
    // two warnings.
    if (before(u"KonecOpravy"_s, u"ZacatekOpravy"_s)) {
        m_prompt.warning(tr("Datum konce opravy je dřívější jak začátek!"));
        inOrder = false;
    }
    return inOrder;
}

PageLeaveGuard::Verdict PmCardCheck::leaving(const QString &left)
{
    if (left != page || !m_card.isActive() || m_card.isEmpty())
        return {};
    // The card is stored before the check and stays stored if leaving is refused.
    if (m_card.isEditing())
        m_card.post();
    if (KontrolaPMkarty())
        return {};
    // After a failure of the dates alone m_marked is empty, so the verdict refuses without naming
    // a control.
    return {.allowed = false, .page = {}, .control = m_marked};
}

} // namespace maintenance::entry::checks
