#pragma once

#include <QString>
#include <QVariant>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}

namespace ui::kit {

// The rules every code list and picker follows over its shared dataset:
// opened from the main menu it edits the list, and a double-click does
// nothing; opened by a screen it is positioned on the caller's value and a
// double-click chooses the row as OK does. OK posts a pending insert or edit
// first; a refused post keeps the list open with the record in edit. The list
// never writes the caller's record: the caller reads the chosen row.
class CodeListBehaviour
{
public:
    enum class Mode { Menu, Picker };

    CodeListBehaviour(core::data::Dataset &dataset, QString keyField, core::Prompt &prompt);

    core::data::Dataset &dataset() const { return m_dataset; }
    const QString &keyField() const { return m_keyField; }
    Mode mode() const { return m_mode; }
    void setMode(Mode mode) { m_mode = mode; }

    // Opens the dataset when closed; it stays open when the list closes.
    void open();
    // Stands on the record whose key holds value, or on the first record when
    // the value is empty or not found.
    void positionOn(const QVariant &value);
    // Whether a double-click on a row closes the list with OK.
    bool doubleClickChooses() const { return m_mode == Mode::Picker && m_doubleClick; }
    // Lists where a double-click never chooses (rows are ticked instead).
    void setDoubleClickChooses(bool chooses) { m_doubleClick = chooses; }
    // OK: posts a pending insert or edit; false when the post was refused.
    bool accept();
    // Closing without OK: a pending insert or edit is asked about (Yes
    // posts, No cancels), so no row the database never got stays in the
    // shared dataset; false when the post was refused and the list stays.
    bool close() { return settlePending(m_dataset, m_prompt); }
    // The question every list and register asks about a pending edit when it
    // closes; false when the user chose to post and the post was refused.
    static bool settlePending(core::data::Dataset &dataset, core::Prompt &prompt);

private:
    core::data::Dataset &m_dataset;
    QString m_keyField;
    core::Prompt &m_prompt;
    Mode m_mode = Mode::Picker;
    bool m_doubleClick = true;
};

} // namespace ui::kit
