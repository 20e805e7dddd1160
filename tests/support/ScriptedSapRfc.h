#pragma once

#include "stock/sap/SapRfc.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <stdexcept>

namespace testsupport {

// An ERP system played by a script: each function module answers through a
// handler that reads the tables the caller filled and fills the answer
// tables; every call is kept for the test to read.
class ScriptedSapRfc : public stock::sap::SapRfc
{
public:
    class Table : public stock::sap::SapTable
    {
    public:
        int rowCount() const override { return int(rows.size()); }
        int appendRow() override
        {
            rows.append(QMap<int, QVariant>());
            return int(rows.size());
        }
        void setValue(int row, int column, const QVariant &value) override
        {
            if (row < 1 || row > rows.size())
                throw std::out_of_range("no such row");
            rows[row - 1][column] = value;
        }
        QVariant value(int row, int column) const override
        {
            return row >= 1 && row <= rows.size() ? rows[row - 1].value(column) : QVariant();
        }
        // Appends a row of cells from column 1.
        void add(const QVariantList &cells)
        {
            const int row = appendRow();
            for (int c = 0; c < cells.size(); ++c)
                setValue(row, c + 1, cells[c]);
        }
        QList<QMap<int, QVariant>> rows;
    };

    // What one call saw and answered, by table name.
    struct Call
    {
        QString function;
        QHash<QString, std::shared_ptr<Table>> tables;
        Table &table(const QString &name) const { return *tables.value(name); }
    };
    // Fills the answer tables; false makes the call fail with `exception`.
    using Handler = std::function<bool(Call &call)>;

    bool logOn() override
    {
        ++logons;
        return logOnSucceeds;
    }
    std::unique_ptr<stock::sap::SapFunction> function(const QString &name) override
    {
        if (!handlers.contains(name))
            throw std::runtime_error("no such function module");
        calls.append(Call{name, {}});
        return std::make_unique<Function>(*this, int(calls.size()) - 1);
    }

    QHash<QString, Handler> handlers;
    QHash<QString, QStringList> tableNames; // the module's tables
    QList<Call> calls;
    QString exception = QStringLiteral("RFC_ERROR_SYSTEM_FAILURE");
    bool logOnSucceeds = true;
    int logons = 0;

private:
    class Function : public stock::sap::SapFunction
    {
    public:
        Function(ScriptedSapRfc &rfc, int call)
            : m_rfc(rfc)
            , m_call(call)
        {
        }
        stock::sap::SapTable &table(const QString &name) override
        {
            Call &call = m_rfc.calls[m_call];
            if (!m_rfc.tableNames.value(call.function).contains(name))
                throw std::runtime_error("no such table");
            std::shared_ptr<Table> &table = call.tables[name];
            if (!table)
                table = std::make_shared<Table>();
            return *table;
        }
        bool call() override
        {
            Call &call = m_rfc.calls[m_call];
            for (const QString &name : m_rfc.tableNames.value(call.function))
                table(name);
            return m_rfc.handlers.value(call.function)(call);
        }
        QString exception() const override { return m_rfc.exception; }

    private:
        ScriptedSapRfc &m_rfc;
        int m_call;
    };
};

// The fake with the stock and issue modules declared and no answers yet.
inline void declareStockModules(ScriptedSapRfc &rfc)
{
    rfc.tableNames.insert(QStringLiteral("Z_VELMARIS_ZASOBA"),
                          {QStringLiteral("I_MATNR"), QStringLiteral("I_ZASOBA")});
    rfc.tableNames.insert(QStringLiteral("Z_VELMARIS_VYDEJ"),
                          {QStringLiteral("I_HLAV"), QStringLiteral("I_POL"),
                           QStringLiteral("I_MESSAGE"), QStringLiteral("I_DOKLAD")});
}

} // namespace testsupport
