#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core {
class Prompt;
}
namespace core::data {
class TableDataset;
}

namespace ui::filters {

class StoredFilterMemory;

// The stored-filter form without its widgets: caption, which memo and panel
// the current row shows, sorting by a column title, finding a text, the
// double-click rule and OK.
class StoredFilterBrowser
{
    Q_DECLARE_TR_FUNCTIONS(ui::forms::TfrmUISfiltr)

public:
    // The combined panel of a combined row.
    struct CombiPanel
    {
        bool shown = false;
        QString joinLabel;          // "OR" or "AND"
        bool bracketsShown = false; // machine and kind parts both used
        bool andShown = false;      // the plan part and another used
    };

    StoredFilterBrowser(core::data::TableDataset &stored, core::Prompt &prompt,
                        StoredFilterMemory *names, std::function<bool()> openedFromMenu);

    core::data::TableDataset &dataset() const { return m_stored; }
    QString caption() const;
    // The current row is an advanced filter: its Filter memo shows, else the
    // readable Podminka.
    bool showsFilterMemo() const;
    CombiPanel combiPanel() const;

    // A click on the title of "Cis", "Popis" or "OsobniPor": that column is
    // sorted ascending unless it already is; other fields do nothing. Answers
    // the sorted field.
    QString sortBy(const QString &field);
    const QString &sortedField() const { return m_sorted; }

    // From the first row, the first whose number, name or order holds the
    // text (case ignored); false, after telling so, when none does.
    bool find(const QString &text);

    // A double click acts as OK unless the list was opened from the main menu.
    bool doubleClickAccepts() const { return !m_openedFromMenu || !m_openedFromMenu(); }
    // Before a post: a blank filter is refused with "Empty Filter!" and the
    // edit cancelled; true when refused.
    bool refuseBlankFilter();
    // Posts a pending edit unless refused; false when it was not stored.
    bool postPending();
    // OK: posts a pending edit and remembers the chosen filter's name for its
    // list; false when the post was refused.
    bool accept();

private:
    core::data::TableDataset &m_stored;
    core::Prompt &m_prompt;
    StoredFilterMemory *m_names;
    std::function<bool()> m_openedFromMenu;
    QString m_sorted = QStringLiteral("OsobniPor");
};

} // namespace ui::filters
