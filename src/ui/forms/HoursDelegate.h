#pragma once

#include "ui/forms/FieldDelegate.h"

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
class Field;
} // namespace core::data

namespace ui::forms {

// The hours cell of the resource lists (professions and workers of a plan
// row or of a kind): up to 24 hours a time editor in hours and minutes, above
// that the number editor. Leaving either writes Hodiny and, where no data
// rule does it, its whole minutes (Minuty), and posts the row; the minutes
// cell keeps its own number editor.
class HoursDelegate : public FieldDelegate
{
    Q_OBJECT

public:
    enum class Minutes { FollowByRule, Written };

    HoursDelegate(core::data::Field &hours, core::Prompt &prompt, Minutes minutes,
                  QObject *parent = nullptr);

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
    Minutes m_minutes;
};

} // namespace ui::forms
