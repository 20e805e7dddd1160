/*
 * Holds the checks a stock document goes through before its fix. They work on line snapshots the
 * caller supplies and share only the prompt, settings and texts given at construction, so none
 * depends on another having run and the caller sets the order. A failed check shows its message
 * and returns false; stockSuffices has three outcomes instead, because the user may accept a
 * shortage.
 */
#include "stock/DocumentCheck.h"

#include "core/app/Prompt.h"
#include "core/services/StockQuantity.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using core::services::roundQuantity;

namespace stock {

namespace {

const QString lineBreak = u"\n\r"_s;

} // namespace

DocumentCheck::DocumentCheck(core::Prompt &prompt, DocumentCheckSettings settings,
                             DocumentCheckTexts texts)
    : m_prompt(prompt)
    , m_settings(settings)
    , m_texts(std::move(texts))
{
}

bool DocumentCheck::filled(const QString &zn, const QString &drP, bool hasLines)
{
    if (zn.trimmed().isEmpty() || drP.trimmed().isEmpty()) {
        m_prompt.warning(m_texts.kindMissing);
        return false;
    }
    if (!hasLines) {
        m_prompt.warning(m_texts.empty);
        return false;
    }
    return true;
}

bool DocumentCheck::notZero(const CheckedLine &line)
{
    if (line.quantity != 0)
        return true;
    m_prompt.warning(m_texts.zeroQuantity);
    return false;
}

bool DocumentCheck::noneZero(const QList<CheckedLine> &lines)
{
    // Stops at the first zero line, so the user sees one message however many lines are zero.
    return std::all_of(lines.cbegin(), lines.cend(),
                       [this](const CheckedLine &line) { return notZero(line); });
}

bool DocumentCheck::notMinus(const CheckedLine &line)
{
    if (line.quantity >= 0)
        return true;
    m_prompt.warning(m_texts.minusQuantity);
    return false;
}

bool DocumentCheck::locationKnown(const QString &store, const QString &location,
                                  const std::function<bool()> &known)
{
    // Without locations known is not called, so it may then be left empty.
    if (!m_settings.withLocations || known())
        return true;
    m_prompt.warning(store + u" ["_s + location + u"] "_s + m_texts.unknownLocation);
    return false;
}

bool DocumentCheck::confirmed()
{
    return m_settings.withoutQuestions || m_prompt.confirm(m_texts.confirm);
}

bool DocumentCheck::oneLineEach(const QList<CheckedLine> &lines)
{
    if (!m_settings.oneLinePerMaterial)
        return true;
    for (const CheckedLine &line : lines) {
        // The search always finds something, since the line matches itself. A line passes when the
        // first match has its own por: with codes A, B, a under por 1, 2, 3 the third line finds
        // the first and is refused.
        const auto first =
            std::find_if(lines.cbegin(), lines.cend(), [&line](const CheckedLine &other) {
                return other.kodPol.compare(line.kodPol, Qt::CaseInsensitive) == 0;
            });
        if (first->por == line.por)
            continue;
        m_prompt.warning(m_texts.duplicateCode + line.kodPol + u' ' + line.nazev + u" - "_s
                         + m_texts.duplicate + lineBreak + m_texts.sumIntoOneLine);
        return false;
    }
    return true;
}

DocumentCheck::Stock DocumentCheck::stockSuffices(const CheckedLine &line,
                                                  const QList<CheckedLine> &lines,
                                                  bool missingAllowed,
                                                  const std::function<void()> &report)
{
    const bool locations = m_settings.withLocations;
    double together = 0;
    int occurrences = 0;
    for (const CheckedLine &other : lines) {
        if (other.kodPol.compare(line.kodPol, Qt::CaseInsensitive) != 0)
            continue;
        if (locations && other.umisteni.compare(line.umisteni, Qt::CaseInsensitive) != 0)
            continue;
        together += other.quantity;
        ++occurrences;
    }
    // Rounding removes the floating-point residue of the sum; otherwise a stock of 0.3 less lines
    // of 0.1 and 0.2 would come out just below zero and count as short.
    const double leftTogether = roundQuantity(line.before - together);
    // The sum matters only from two lines on, as a single line is judged by its own after. A stock
    // of 10 with two lines of 6 leaves 4 for each alone but -2 together.
    const bool shortTogether = occurrences > 1 && leftTogether < 0;
    // A material with no stock at all is refused without a question unless both the setting and
    // the caller allow it; with both, it goes on to the question below.
    if (line.before == 0 && line.after < 0 && !(m_settings.negativeAllowed && missingAllowed)) {
        QString text = m_texts.lineOf + line.kodPol + u' ' + line.nazev + lineBreak;
        if (locations)
            text += m_texts.location + u": "_s + line.umisteni + lineBreak;
        m_prompt.warning(text + m_texts.notInStore);
        if (report)
            report();
        return Stock::Refused;
    }
    if (line.after >= 0 && !shortTogether)
        return Stock::Suffices;
    m_prompt.warning(m_texts.goesNegative);
    // A joint shortage shows the rounded remainder, as no single line's after tells it; report
    // runs only when the line falls short without one.
    if (shortTogether)
        m_prompt.warning(line.kodPol + u"  "_s + QString::number(leftTogether, 'g', 15));
    else if (report)
        report();
    // The question is asked only where the setting allows negative stock; otherwise, or on a no,
    // the user is told to correct the document.
    if (m_settings.negativeAllowed && m_prompt.confirm(m_texts.negativeQuestion))
        return Stock::NegativeAccepted;
    m_prompt.message(m_texts.correctAndRetry);
    return Stock::Refused;
}

} // namespace stock
