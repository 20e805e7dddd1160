#pragma once

#include <QCoreApplication>

#include <memory>

namespace core::data {
struct DataContext;
class TableDataset;
} // namespace core::data

namespace core {
class Prompt;
}

namespace reporting {

// The stored layouts of one report for the picker: listed by name, the
// description editable, deleting for administrators.
class TemplatePicker
{
    Q_DECLARE_TR_FUNCTIONS(reporting::TfrmVyberTemplate)

public:
    TemplatePicker(const core::data::DataContext &context, int role);
    ~TemplatePicker();

    // The rows whose Report holds the key as the table stores it.
    void open(const QString &key);
    core::data::TableDataset &tblTemplate() { return *m_table; }
    int count();
    // OK: posts an edited description and answers the current row's name.
    QString choose();
    bool canDelete() const { return m_role == 1; }
    // Deletes the current row after a question; false when nothing was deleted.
    bool deleteCurrent();

private:
    std::unique_ptr<core::data::TableDataset> m_table;
    core::Prompt &m_prompt;
    int m_role;
};

// The picker's window: shown modally, true when closed with OK.
class TemplatePickerUi
{
public:
    virtual ~TemplatePickerUi() = default;
    virtual bool pick(TemplatePicker &picker) = 0;
};

} // namespace reporting
