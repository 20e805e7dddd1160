#pragma once

#include "ui/forms/FieldDelegate.h"

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
class Field;
} // namespace core::data

namespace machines {

// The hours cell of the planned professions and workers: up to 24 hours a
// time editor in hours and minutes, above that the number editor. Leaving
// either writes Hodiny (the minutes follow by the data rule) and posts the
// row; the minutes cell keeps its own number editor.
class PlanHoursDelegate : public ui::forms::FieldDelegate
{
    Q_OBJECT

public:
    PlanHoursDelegate(core::data::Field &hours, core::Prompt &prompt, QObject *parent = nullptr);

    // Whether hours are edited as a time of day (24 or less, or empty).
    static bool byTime(const QVariant &hours);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    core::data::Dataset &m_rows;
    core::Prompt &m_prompt;
};

} // namespace machines
