#pragma once

#include <QDialog>

class QComboBox;

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
}

namespace machines {

// "Vzorec pro číslování stroje": the numbering formula of the current
// numbering group (TDM.nxCisSkupStroj), edited in place; "Uložit" stores it
// by the formula's rules, any other way out cancels the group's edit.
class TfrmVzorecStroj : public QDialog
{
    Q_OBJECT

public:
    TfrmVzorecStroj(core::AppContext &context, QWidget *owner = nullptr);

    // "Uložit".
    void save();

public Q_SLOTS:
    void reject() override;

private:
    QComboBox *choice(const QString &field, const QStringList &values);

    core::AppContext &m_context;
    core::data::Dataset &m_groups;
};

} // namespace machines
