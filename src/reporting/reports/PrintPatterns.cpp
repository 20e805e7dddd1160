/*
 * Attaches shared print behaviour to a report by putting handlers into its events, keyed by band
 * or element name. The work happens later, when the report prints and calls them, so whatever a
 * handler captures must live until then. Band handlers are chained, as several behaviours may use
 * one band; element handlers are simply inserted.
 */
#include "reporting/reports/PrintPatterns.h"

#include "reporting/engine/Report.h"
#include "reporting/reports/PrintState.h"

#include <QColor>
#include <QDate>

namespace reporting {

// The handler keeps a reference to the print state, which must outlive the report's use of it. A
// period chosen after this call is therefore still seen.
void PrintPatterns::periodCaption(Report &report, const PrintState &state, const QString &band,
                                  const QStringList &labels, const QString &from, const QString &to)
{
    const QStringList names = labels + QStringList{from, to};
    // Taken before the insert replaces it, and run first; without this an earlier handler of the
    // band would be lost.
    auto previous = report.events.beforeBand.value(band);
    report.events.beforeBand.insert(band, [&state, names, from, to, previous](BandPrint &print) {
        if (previous)
            previous(print);
        const bool shown = !state.wholePeriod();
        for (const QString &name : names)
            print.element(name).visible = shown;
        print.element(from).value = state.DatumTiskOd.date();
        print.element(to).value = state.DatumTiskDo.date();
    });
}

// The label is looked up in the memo's band, so both belong in the same one.
void PrintPatterns::filterMemo(Report &report, std::function<QString()> filterText,
                               const QString &memo, const QString &label, bool keepWhenEmpty)
{
    report.events.beforeElement.insert(
        memo, [filterText, label, keepWhenEmpty](BandPrint &band, ElementPrint &e) {
            const QString text = filterText();
            if (text.isEmpty()) {
                // With keepWhenEmpty nothing is touched, so the layout's own text and visibility
                // stand.
                if (!keepWhenEmpty)
                    e.visible = band.element(label).visible = false;
                return;
            }
            e.visible = band.element(label).visible = true;
            e.text = text;
        });
}

void PrintPatterns::weekendEmphasis(Report &report, const QString &element,
                                    const QString &dateField)
{
    report.events.beforeElement.insert(element, [dateField](BandPrint &band, ElementPrint &e) {
        // Qt counts Monday as 1, so 6 and 7 are the weekend; a missing or unreadable date gives 0
        // and stays plain. The assignment below works both ways, so a weekday also clears the
        // three styles.
        const bool weekend = band.value(dateField).toDate().dayOfWeek() >= 6;
        e.font.bold = e.font.italic = e.font.underline = weekend;
    });
}

void PrintPatterns::personName(Report &report, const QString &element, const QString &firstName,
                               const QString &surname)
{
    report.events.beforeElement.insert(
        element, [firstName, surname](BandPrint &band, ElementPrint &e) {
            e.text = band.value(firstName).toString() + u' ' + band.value(surname).toString();
        });
}

// The three handlers share one number on the heap, which lives as long as any of them. After a
// reset, three prints of countBand leave 3.
void PrintPatterns::counter(Report &report, const QString &element, const QString &resetBand,
                            const QString &countBand)
{
    auto count = std::make_shared<int>(0);
    const auto chain = [&report](const QString &band, std::function<void(BandPrint &)> step) {
        auto previous = report.events.beforeBand.value(band);
        report.events.beforeBand.insert(band, [previous, step](BandPrint &print) {
            if (previous)
                previous(print);
            step(print);
        });
    };
    // The reset is chained before the count, so if both name the same band each print sets 0, then
    // raises it to 1.
    chain(resetBand, [count](BandPrint &) { *count = 0; });
    chain(countBand, [count](BandPrint &) { ++*count; });
    report.events.beforeElement.insert(element,
                                       [count](BandPrint &, ElementPrint &e) { e.value = *count; });
}

// The caller's test decides from the raw field value, so it must also cope with an empty one.
void PrintPatterns::kindColour(Report &report, const QString &element,
                               std::function<bool(const QVariant &)> performed,
                               const QString &kindField)
{
    report.events.beforeElement.insert(
        element, [performed, kindField](BandPrint &band, ElementPrint &e) {
            e.color =
                performed(band.value(kindField)) ? QColor(Qt::darkGreen) : QColor(255, 128, 128);
        });
}

} // namespace reporting
