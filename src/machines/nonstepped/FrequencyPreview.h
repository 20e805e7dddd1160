#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>

namespace machines::nonstepped {

// How a non-stepped kind's frequency repeats from a chosen last execution:
// the words shown to the user and the next three dates. It only informs.
class FrequencyPreview
{
    Q_DECLARE_TR_FUNCTIONS(machines::TfrmStroje)

public:
    struct Result
    {
        QString description;       // empty for a word without a description
        std::array<QDate, 3> next; // invalid for a word without a description
        // "Frekvence: <word>" and the description with the dates, as shown.
        QString text;
    };

    // Nothing when there is no date or no frequency word. locale gives the
    // weekday names and the short date format.
    static std::optional<Result> of(const QDateTime &chosen, const QString &word,
                                    const QLocale &locale = QLocale());
};

} // namespace machines::nonstepped
