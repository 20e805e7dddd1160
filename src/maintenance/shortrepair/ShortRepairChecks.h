#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <array>

namespace maintenance::shortrepair {

// What the short repair entry holds when its save starts: the entry row of
// ZkrOprava and the description typed beside it.
struct ShortRepairInput
{
    struct ExistingLine
    {
        QString code; // KodMatVybN
        double quantity = 0;
    };
    struct NewLine
    {
        QString group; // ArtGrpZapN
        QString name;
        double quantity = 0;
        double unitPrice = 0;
    };

    QString kind; // DruhUdrzby
    QDateTime start;
    QDateTime end;
    std::array<QString, 4> repairTypes; // TypOpr1..TypOpr4
    std::array<ExistingLine, 4> existing;
    std::array<NewLine, 4> added;
    QString description;
};

// The checks before a short repair is saved. Every field looked at gets a
// mark, so the form colours all gaps at once instead of stopping at the
// first: missing (light red), a filled required field or a filled optional
// one. The required-field list of the entry row is judged by the caller
// (it shows its own message) and handed in.
class ShortRepairChecks
{
public:
    enum class Mark { Missing, Required, Optional };

    struct Result
    {
        // Keyed by the entry row's field name ("DruhUdrzby", "Datum",
        // "TypOpr2", "MnozstviVyb3", "NazevZap1", "Popis", ...).
        QHash<QString, Mark> marks;
        bool missing = false;
        bool isMissing(const QString &field) const { return marks.value(field) == Mark::Missing; }
    };

    // requiredTypesByList: the user's required-field list is switched on
    // (Param.PovUdaje), so the four repair types are not required here.
    static Result check(const ShortRepairInput &input, bool requiredTypesByList,
                        bool requiredListFilled);

    // A date counts when it is set and is not the zero date 30.12.1899.
    static bool isFilled(const QDateTime &value);
    // The duration in hours, rounded to two decimals; 0 while either end is
    // missing.
    static double hours(const QDateTime &start, const QDateTime &end);
};

} // namespace maintenance::shortrepair
