#pragma once

#include <QDialog>

class QComboBox;

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
}

namespace jobs::forms {

// "Vzorec pro číslování zakázek": the numbering formula of the current series
// (TDMzak.fftRadyZak), edited in place; "Uložit" saves it by the formula's
// rules, any other way out cancels the series' edit.
class TfrmVzorecCisZak : public QDialog
{
    Q_OBJECT

public:
    TfrmVzorecCisZak(core::AppContext &context, QWidget *owner = nullptr);

    // "Uložit".
    void save();

public Q_SLOTS:
    void reject() override;

private:
    QComboBox *pickList(const QString &field, const QStringList &values);

    core::AppContext &m_context;
    core::data::Dataset &m_series;
};

} // namespace jobs::forms
