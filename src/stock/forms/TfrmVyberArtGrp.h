#pragma once

#include <QDialog>

class QLineEdit;

namespace core {
struct AppContext;
}

namespace stock {

// "Výběr skupiny materiálu": the group of a receipt restricted to one group.
// The edit's button picks from the group list and confirms at once; OK takes
// only a group whose code matches exactly.
class TfrmVyberArtGrp : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmVyberArtGrp(core::AppContext &context, QWidget *owner = nullptr);

    QLineEdit *edit() const { return m_edit; }
    QString group() const;
    // The edit's button.
    void chooseFromList();

public Q_SLOTS:
    void accept() override;

private:
    core::AppContext &m_context;
    QLineEdit *m_edit = nullptr;
};

} // namespace stock
