#pragma once

#include "core/services/Money.h"

#include <QStringList>

#include <functional>

namespace core::data {
class Dataset;
class Field;
} // namespace core::data
namespace core::modules {
class TDM;
class TDM2;
} // namespace core::modules

namespace core::modules::tdm2 {

// An issued quantity of a material row lowered after the user's Yes: the
// issue document's row, the catalogue and the store's stock take the
// difference back, the issue header's total is summed again, and the material
// row is stored with its new quantity, all in one transaction. Each change is
// written to the log window once it is committed.
class IssueReduction
{
public:
    explicit IssueReduction(TDM2 &dm);

    // Refuses (the row's change cancelled, Abort) a closed period, a cancelled
    // issue, a No, or a failed write with its reason. before: the row's own
    // change (run inside the transaction, before the row is stored).
    void reduce(data::Dataset &row, double oldQuantity, double newQuantity,
                const std::function<void()> &before);

private:
    void checkReducible(data::Dataset &row);
    void write(data::Dataset &row, double difference);
    // Logs "what z <old as shown> na <new>" and sets the field.
    void change(data::Dataset &target, const QString &field, double value, const QString &what);
    void change(data::Dataset &target, const QString &field, services::Money value,
                const QString &what);
    void sumHeader();

    TDM2 &m_dm;
    TDM &m_main;
    QStringList m_lines;
};

} // namespace core::modules::tdm2
