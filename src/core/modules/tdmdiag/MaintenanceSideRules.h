#pragma once

#include "core/data/PostScope.h"
#include "core/modules/tdm/LookupSources.h"

#include <QDateTime>

#include <memory>

namespace core::data {
class Dataset;
class Field;
} // namespace core::data

namespace core::modules {
class TDMdiag;
}

namespace core::modules::tdmdiag {

// The side records of performed maintenance: the PM card (who may change it,
// finishing it with its number), the checking person of a questionnaire row,
// the times of repairs, and the extended data of machines.
class MaintenanceSideRules
{
public:
    explicit MaintenanceSideRules(TDMdiag &dm);
    ~MaintenanceSideRules();

    // The questionnaire's number that stands for the failure report's author.
    static constexpr int reportAuthor = 555555;

    // Whole minutes from start to end; 0 when the end is earlier.
    static int repairMinutes(const QDateTime &start, const QDateTime &end);
    // Hours from start to end, two decimals; empty without an end.
    static std::optional<double> shortRepairHours(const QDateTime &start, const QDateTime &end);
    // The six formats an extended datum can have.
    static bool isDataFormat(const QString &format);

private:
    void setUpOrders(TDMdiag &dm);
    void setUpPmCard();
    void setUpQuestionnaires();
    void setUpExtendedData();
    QString checkingPerson(const data::Dataset &row, const QVariant &report);
    void beforeCardEdit(data::Dataset &card);
    void cardFinished(data::Field &finished);
    void numberCard(data::Dataset &card);
    void stampRecord();

    TDMdiag &m_dm;
    tdm::LookupSources m_sources;
    std::unique_ptr<data::PostScope> m_cardWrite;
};

} // namespace core::modules::tdmdiag
