#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}

namespace machines::extras {

// The numbering formula of a machine numbering group (`CisSkupStroj`) as its
// dialog edits it: the prefix, the separator and one "n" per counter digit.
// Saving it sets the group's counter to "číslovat od".
class NumberingFormula
{
    Q_DECLARE_TR_FUNCTIONS(machines::extras::NumberingFormula)

public:
    // A machine number holds 15 characters.
    static constexpr int maxLength = 15;

    NumberingFormula(core::data::Dataset &groups, core::Prompt &prompt);

    // The pattern of a prefix, separator and digit count (no "n" for a count
    // outside 1 to 8).
    static QString compose(const QString &prefix, const QString &separator, int digits);

    // When the dialog shows: a group without a prefix takes its code as prefix.
    void prepare();
    // "Uložit": the counter notice, the question, the length check, then the
    // group posted with its formula and counter. False when nothing was
    // stored (the group's changes are then cancelled).
    bool save();

private:
    void cancel();

    core::data::Dataset &m_groups;
    core::Prompt &m_prompt;
};

} // namespace machines::extras
