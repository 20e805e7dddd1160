#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

namespace ui::filters {

struct OfferedField;

// One run of the readable text, drawn by its role (connector and operator
// red, caption navy and underlined, value black); Plain is text loaded from a
// stored filter.
struct ReadablePiece
{
    enum class Role { Connector, Caption, Operator, Value, Plain };
    Role role;
    QString text;
};

// The conditions of the user page: one filter line per condition, joined
// only by their connectors in the order added, and the readable text for
// people beside them.
class ConditionList
{
    Q_DECLARE_TR_FUNCTIONS(ui::forms::TFilterDlg)

public:
    // The operators by position: the six shown symbols, and what the filter
    // text receives for each.
    static QStringList shownOperators();
    static const QStringList &operatorStrings();

    // Appends a condition; the connector (" and " or " or ") only when
    // conditions exist. Quotes inside a quoted value are doubled, so the value
    // is matched as typed.
    void add(const OfferedField &field, int operatorIndex, const QString &value, bool orConnector);
    void clear();
    // A stored filter from the user page: its lines and readable text; it
    // counts as one more condition, so the next one gets a connector.
    void load(const QString &filter, const QString &readable);

    int count() const { return m_count; }
    const QStringList &lines() const { return m_lines; }
    // The lines, each followed by CR LF.
    QString filterText() const;
    const std::vector<ReadablePiece> &readable() const { return m_readable; }
    // The readable text as stored: tabs and CR LF line breaks.
    QString readableText() const;

private:
    int m_count = 0;
    QStringList m_lines;
    std::vector<ReadablePiece> m_readable;
};

} // namespace ui::filters
