#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}
namespace core::data {
class TableDataset;
}

namespace purchasing::series {

// "Vzorec pro číslování objednávek" as it is saved on the current order
// series: the counter notice, the question, the checks, the part settings
// posted, then the readable formula ("Obj/RRRR/nnnnn") and the counter. The
// counter restarts at "číslovat od" but never below the next number of a
// series that has numbered orders, so no number is given twice.
class OrderNumberFormula
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmVzorecCisObj)

public:
    static constexpr int maxLength = 20;

    explicit OrderNumberFormula(core::data::TableDataset &series, core::Prompt &prompt);

    // The readable formula of the row the series stands on.
    static QString formula(const core::data::TableDataset &series);
    // The counter a save sets: VzorCisObj, or the series' next number when
    // that is higher and orders were numbered from the series.
    int restartedCounter() const;

    // "Uložit"; false when the edit was cancelled or refused.
    bool save();

private:
    core::data::TableDataset &m_series;
    core::Prompt &m_prompt;
};

} // namespace purchasing::series
