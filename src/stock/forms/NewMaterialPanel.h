#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}

namespace stock {

// "Nová položka" of the material card opened by the receipt's picker: the
// button hides OK and shows the panel with the new material's name,
// location, unit and code; "Uložit" posts it and presses OK, so the picker
// hands it over; "Zrušit" drops it. OK comes back either way.
class NewMaterialPanel : public QWidget
{
    Q_OBJECT

public:
    static const QStringList &units();

    NewMaterialPanel(core::data::Dataset &catalogue, core::Prompt &prompt, QPushButton &ok,
                     QWidget *parent);

    // The button that opens the panel (placed by the card beside OK).
    QPushButton *startButton() const { return m_start; }
    void start();
    void save();
    void drop();

private:
    void close();

    core::data::Dataset &m_catalogue;
    core::Prompt &m_prompt;
    QPushButton &m_ok;
    QPushButton *m_start = nullptr;
    QComboBox *m_unit = nullptr;
    QWidget *m_name = nullptr;
};

} // namespace stock
