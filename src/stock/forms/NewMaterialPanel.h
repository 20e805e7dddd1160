#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;

namespace core {
class Prompt;
struct AppContext;
} // namespace core
namespace core::data {
class Dataset;
}

namespace stock {

// "Nová položka" of the material card opened by the receipt's picker: the
// button hides OK and shows the panel with the new material's name,
// location, unit and code; "Uložit" posts it and presses OK, so the picker
// hands it over; "Zrušit" drops it. OK comes back either way. The
// location's button picks from the group's default locations in the store of
// the document being entered.
class NewMaterialPanel : public QWidget
{
    Q_OBJECT

public:
    static const QStringList &units();

    NewMaterialPanel(core::AppContext &context, core::data::Dataset &catalogue, QPushButton &ok,
                     QWidget *parent);

    // The button that opens the panel (placed by the card beside OK).
    QPushButton *startButton() const { return m_start; }
    void start();
    void save();
    void drop();
    void chooseLocation();

private:
    void close();

    core::AppContext &m_context;
    core::data::Dataset &m_catalogue;
    core::Prompt &m_prompt;
    QPushButton &m_ok;
    QPushButton *m_start = nullptr;
    QComboBox *m_unit = nullptr;
    QWidget *m_name = nullptr;
};

} // namespace stock
