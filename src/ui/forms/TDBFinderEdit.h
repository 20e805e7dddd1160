#pragma once

#include <QLineEdit>
#include <QPointer>

namespace core::data {
class Dataset;
}

namespace ui::forms {

// An edit that moves its dataset to the first record whose field begins with
// the typed text (case ignored). Enabled only while it is bound to a field
// and its dataset is neither inserting nor editing.
class TDBFinderEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TDBFinderEdit(QWidget *parent = nullptr);

    void setDataSource(core::data::Dataset *dataset);
    core::data::Dataset *DataSource() const { return m_dataset; }
    void setDataField(const QString &field);
    const QString &DataField() const { return m_field; }

private:
    void rebind();
    void find(const QString &text);

    QPointer<core::data::Dataset> m_dataset;
    QString m_field;
    QMetaObject::Connection m_stateConnection;
};

} // namespace ui::forms
