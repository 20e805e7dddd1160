#pragma once

#include <QDialog>

#include <optional>

class QButtonGroup;

namespace ui::forms {

// "New resolution": the preview resolution a photo over the size limit is
// reduced to, shared by every screen that stores photos. The rows are those
// of machines::card::MachinePhoto::resolution, the first one chosen.
class TfrmZmenaRozliseni : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmZmenaRozliseni(QWidget *owner = nullptr);

    int choice() const;
    void choose(int row);

    // Shown modally: the chosen row, nothing when cancelled.
    static std::optional<int> ask(QWidget *owner);

private:
    QButtonGroup *m_rows = nullptr;
};

} // namespace ui::forms
