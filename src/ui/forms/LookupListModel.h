#pragma once

#include <QAbstractListModel>

#include <memory>

namespace core::data {
class Dataset;
class DatasetModel;
} // namespace core::data

namespace ui::forms {

// The items of a look-up combo: an empty first item, then a code list's
// keys with their names ("key - name"), the key as Qt::UserRole. It reads
// the list's records through a model, never moving the list's cursor, which
// other screens share.
class LookupListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    LookupListModel(core::data::Dataset &list, const QString &keyField, const QString &nameField,
                    QObject *parent = nullptr);
    ~LookupListModel() override;

    // The item of a key, reading further records as needed; 0 (the empty
    // item) when the list has none.
    int rowOf(const QVariant &key);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    QVariant sourceValue(int sourceRow, int column) const;

    std::unique_ptr<core::data::DatasetModel> m_source;
    int m_keyColumn;
    int m_nameColumn;
};

} // namespace ui::forms
