#pragma once

#include <QDialog>

class QBoxLayout;

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}

namespace ui::forms {

// A dialog that edits the current record of a shared dataset in place (a
// numbering formula, say): "Uložit" stores it by its rules and closes with
// OK when they stored it; "Zpět" and any other way out cancel the record's
// pending edit.
class InPlaceEditDialog : public QDialog
{
    Q_OBJECT

public:
    // closeWhenRefused: a refused save also closes the dialog (without OK).
    InPlaceEditDialog(core::data::Dataset &record, core::Prompt &prompt, bool closeWhenRefused,
                      QWidget *owner = nullptr);

    // "Uložit".
    void save();

public Q_SLOTS:
    void reject() override;

protected:
    // The row of "Uložit" and "Zpět", added to the dialog's layout.
    void addSaveAndBack(QBoxLayout *layout);
    // The record's own save: true when it was stored.
    virtual bool store() = 0;

    core::data::Dataset &record() const { return m_record; }
    core::Prompt &prompt() const { return m_prompt; }

private:
    core::data::Dataset &m_record;
    core::Prompt &m_prompt;
    bool m_closeWhenRefused;
};

} // namespace ui::forms
