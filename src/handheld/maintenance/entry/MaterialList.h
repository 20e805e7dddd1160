#pragma once

#include "handheld/remote/RemoteRows.h"
#include "handheld/shell/DirectionalFind.h"

#include <QCoreApplication>
#include <QList>

#include <optional>

namespace core {
class Prompt;
}
namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::maintenance {

// TabMaterial without its widgets: the active materials of the catalogue,
// narrowed by a stored material filter that the server applies, refreshed
// in place, and found by the start of the code or by a text in a direction.
class MaterialList
{
    Q_DECLARE_TR_FUNCTIONS(MaterialList)

public:
    struct NamedFilter
    {
        int cis = 0;
        QString popis;
    };

    MaterialList(remote::RemoteDatabase &database, core::Prompt &prompt);

    // TabMaterialClick: the whole list with "vše"; the filters are read the
    // first time. Throws RemoteError.
    void load();
    // ComboBoxFiltrMatChange: 0 is "vše"; a stored filter the server refuses
    // is said ("Filter error:") and the whole list shown, never a wider one.
    void applyFilter(int index);
    // The same list again, staying on the current material while it is there.
    void refresh();

    // "vše" and the names of the stored filters.
    QStringList filterNames() const;
    int filterIndex() const { return m_filter; }
    const remote::RemoteRows &rows() const { return m_rows; }
    int count() const { return m_rows.count(); }
    int current() const { return m_current; }
    void setCurrent(int row) { m_current = row; }
    QVariant value(int row, const QString &field) const { return m_rows.value(row, field); }
    // "MATERIÁL [" + rows + "]"
    QString caption() const;

    // The first material whose code begins with the text, in any case.
    std::optional<int> incremental(const QString &text) const;
    // The text in the code, name or location; the list moves to the match,
    // or to where the walk ended with "nenalezen!" said.
    bool find(const QString &text, shell::DirectionalFind::Direction direction);

private:
    void read(const QString &statement, const QJsonObject &parameters);

    remote::RemoteDatabase &m_database;
    core::Prompt &m_prompt;
    remote::RemoteRows m_rows;
    QList<NamedFilter> m_filters;
    bool m_filtersRead = false;
    int m_filter = 0;
    int m_current = -1;
};

} // namespace handheld::maintenance
