#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}

namespace admin::users {

// The find of the rights lists: asks for a text and moves to the first row
// whose fields hold it (case aside); then asks again and goes on after the
// row found, until the user cancels or nothing more is found.
class RowFinder
{
    Q_DECLARE_TR_FUNCTIONS(admin::users::RowFinder)

public:
    // Where a search starts: the first or the last row, or beside the
    // current one going forwards or backwards.
    enum class Start { First, Last, AfterCurrent, BeforeCurrent };

    RowFinder(core::data::Dataset &rows, QStringList fields, core::Prompt &prompt);

    void run();
    // From the first row, or after the current one; not found: a message,
    // and the list stays where it stood.
    bool find(const QString &text, bool fromStart);
    // From the last row or before the current one the search goes backwards.
    bool find(const QString &text, Start start);

private:
    bool holds(const QString &text) const;

    core::data::Dataset &m_rows;
    QStringList m_fields;
    core::Prompt &m_prompt;
};

} // namespace admin::users
