#pragma once

#include <QObject>
#include <QString>

namespace core {
class Prompt;
}
namespace core::data {
class TableDataset;
}

namespace purchasing {

// The Delete key in a header field's editor empties the field: the record goes
// into edit and is stored with the record later. For fields that are picked,
// not typed (a machine, a cost centre).
class DeleteClearsField : public QObject
{
public:
    // Lives as long as the editor.
    static void install(QWidget *editor, core::data::TableDataset &record, const QString &field,
                        core::Prompt &prompt);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DeleteClearsField(QWidget *editor, core::data::TableDataset &record, const QString &field,
                      core::Prompt &prompt);

    core::data::TableDataset &m_record;
    QString m_field;
    core::Prompt &m_prompt;
};

} // namespace purchasing
