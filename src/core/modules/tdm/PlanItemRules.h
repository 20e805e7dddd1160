#pragma once

#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"

#include <QList>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>

namespace core::modules {
class TDM;
}

namespace core::modules::tdm {

// The rules of the main module's plan datasets: the kind right on every
// change, the quick write-off mark (RZap) that belongs to the user who set
// it, a changed date (DatumZmena) that
// moves the plan row, a deleted row that takes its resources with it, and
// the planned professions and workers that fix the row and roll their hours
// up into it, each in one transaction.
class PlanItemRules
{
public:
    explicit PlanItemRules(TDM &dm);

    // A changed date (DatumZmena) moves the plan row to it: the former date
    // kept in DatumPuv, the notice date and the row's start and finish with
    // it; emptied, the row goes back to its former date.
    static void changeDateSet(data::Field &change);
    // The same move as values, for a writer that sets the row by SQL: the
    // fields the changed date writes, in the order it writes them, each with
    // its value (null: cleared), from the row's present values.
    using FieldValues = QList<std::pair<QString, QVariant>>;
    static FieldValues datesOnChange(const QVariant &change,
                                     const std::function<QVariant(const QString &)> &present);

private:
    void setUpPlan();
    void setUpDetail();
    void setUpResources();
    void setUpResourceForms();

    void requireKindRight(const QString &kind);
    void checkMark(data::Field &mark, const QVariant &newValue);
    void markChanged(data::Field &mark);
    void deleteItem(data::Dataset &item);
    void storeProfession(data::Dataset &profession);
    void storeWorker(data::Dataset &worker);
    void deleteWorker(data::Dataset &worker);
    // Writes the item's fixed mark and, with totals, its worker roll-up.
    void updateItem(const QVariantList &key, std::optional<std::pair<double, int>> totals);
    std::pair<double, int> storedTotals(const QVariantList &key);
    QVariantList itemKey() const;

    TDM &m_dm;
    // The text given with an "N" mark, written with the mark.
    std::optional<QString> m_markMessage;
    data::TableDataset m_items;
    data::TableDataset m_workers;
    data::TableDataset m_userNames;
    data::PostScope m_professionSave;
    data::PostScope m_workerSave;
};

} // namespace core::modules::tdm
