#pragma once

#include <QCoreApplication>
#include <QString>

namespace core::data {
class Dataset;
}

namespace machines::picker {

// Whether the machine picker may hand back a machine: never one out of
// operation (the dialog stays without a word), never one marked "without
// records" (refused with a warning).
class PickerChoice
{
    Q_DECLARE_TR_FUNCTIONS(TfrmVyberNastroj)

public:
    enum class Verdict { Chosen, Silent, Refused };

    static Verdict of(bool outOfOperation, bool withoutRecords);
    // The machine the dataset stands on.
    static Verdict of(const core::data::Dataset &machine);
    static QString refusalText();

    // The condition the picker starts with and falls back to.
    static QString defaultCondition(bool hideOutOfOperation);
};

} // namespace machines::picker
