#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::data {
class Dataset;
}

namespace ui::kit {

// "Najít" of a register's list: a text found anywhere in some text fields
// (case aside) of a row the list shows. The database searches, in the order
// of the list's key, so a find over a million rows reads one row; the list
// then moves to the row found. The dataset is a table dataset; a key of
// several fields is named "A;B;C".
class RegisterFind
{
    Q_DECLARE_TR_FUNCTIONS(ui::kit::RegisterFind)

public:
    RegisterFind(core::data::Dataset &rows, QString key, QStringList searched,
                 const core::Clock &clock, core::Prompt &prompt);

    enum class Scope { FromFirst, AfterCurrent, BeforeCurrent };

    // Asks for a text and finds it from the first row; then asks again and
    // goes on after the row found, until the user cancels or nothing more is
    // found. With backFromLast a find that lands on the list's last row goes
    // on backwards, before the row found, from then on.
    void run();
    void setBackFromLast(bool on) { m_backFromLast = on; }
    // From the first row or after the current one; not found: a message, and
    // the list stays.
    bool find(const QString &text, bool fromStart);
    // Before the current row the nearest first.
    bool find(const QString &text, Scope scope);
    // No row the list shows comes after the current one.
    bool onLastRow();

private:
    // The key of the first row in the scope's order that the list shows and
    // that holds the text (any row without one); empty when there is none.
    QVariantList firstKey(const QString *text, Scope scope);

    core::data::Dataset &m_rows;
    QString m_key;
    QStringList m_searched;
    const core::Clock &m_clock;
    core::Prompt &m_prompt;
    bool m_backFromLast = false;
};

} // namespace ui::kit
