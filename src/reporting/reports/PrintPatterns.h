#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace reporting {

class Report;
struct PrintState;

// The behaviours many reports share, attached to a report by the names of its
// bands and elements (the defaults are those of ListLayout's frame).
class PrintPatterns
{
public:
    // The period line: labels and the two date variables show only when a
    // period was chosen; the variables print its first and last day.
    static void periodCaption(Report &report, const PrintState &state,
                              const QString &band = QStringLiteral("Title"),
                              const QStringList &labels = {QStringLiteral("lblObdobi"),
                                                           QStringLiteral("lblOd"),
                                                           QStringLiteral("lblDo")},
                              const QString &from = QStringLiteral("varOd"),
                              const QString &to = QStringLiteral("varDo"));
    // The filter line: "Filtr :" and the memo show the list's filter text,
    // read at print time; with an empty text both hide (or stay as the
    // layout has them when keepWhenEmpty).
    static void filterMemo(Report &report, std::function<QString()> filterText,
                           const QString &memo = QStringLiteral("memFiltr"),
                           const QString &label = QStringLiteral("lblFiltr"),
                           bool keepWhenEmpty = false);
    // Day names of Saturdays and Sundays bold, italic and underlined.
    static void weekendEmphasis(Report &report, const QString &element, const QString &dateField);
    // First name, a blank and the surname.
    static void personName(Report &report, const QString &element, const QString &firstName,
                           const QString &surname);
    // A number that one band sets to 0 and each print of another band raises.
    static void counter(Report &report, const QString &element, const QString &resetBand,
                        const QString &countBand);
    // One text of a detail line green for performed, light red for planned rows.
    static void kindColour(Report &report, const QString &element,
                           std::function<bool(const QVariant &)> performed,
                           const QString &kindField);
};

} // namespace reporting
