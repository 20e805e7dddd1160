#pragma once

#include "ui/forms/FieldDelegate.h"

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
class Field;
} // namespace core::data

namespace maintenance::entry {

// The minutes cell of a worker row: minutes typed give the hours.
class WorkerMinutesDelegate : public ui::forms::FieldDelegate
{
public:
    WorkerMinutesDelegate(core::data::Field &minutes, core::Prompt &prompt, QObject *parent);

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    core::data::Dataset &m_rows;
    core::Prompt &m_prompt;
};

} // namespace maintenance::entry
