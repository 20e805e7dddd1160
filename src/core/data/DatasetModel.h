#pragma once

#include <QAbstractTableModel>
#include <QPointer>

namespace core {
class Prompt;
}

namespace core::data {

class Dataset;

// Shows a dataset in an item view, a column per field, a row per record read
// so far (more are read as the view scrolls). Edits go through the dataset:
// setData moves to the record, starts the edit and assigns the field, so every
// rule runs; submit() posts and revert() cancels. A refused edit or post shows
// its message through the prompt when one is given. Datasets go with their
// modules at a re-login: the model then shows nothing rather than outlive
// its dataset.
class DatasetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit DatasetModel(Dataset &dataset, Prompt *prompt = nullptr, QObject *parent = nullptr);

    // nullptr once the dataset is destroyed.
    Dataset *dataset() const { return m_dataset; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    bool submit() override;
    void revert() override;

private:
    void datasetDestroyed();

    QPointer<Dataset> m_dataset;
    Prompt *m_prompt;
    int m_columns = 0;
    bool m_resetting = false;
};

} // namespace core::data
