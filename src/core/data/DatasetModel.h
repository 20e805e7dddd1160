#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>

#include <functional>

namespace core {
class Prompt;
}

namespace core::data {

class Dataset;

// Shows a dataset in an item view, a column per field, a row per record read
// so far (more are read as the view scrolls). Edits go through the dataset:
// setData moves to the record, starts the edit and assigns the field, so every
// rule runs; submit() posts (unless the submit policy is manual) and revert()
// cancels. A refused edit or post shows its message through the prompt when
// one is given. Besides text and value it answers the check state of yes/no
// fields (partly checked when empty), the alignment of numbers, the colours
// and font a screen gives a cell (setCellStyle) and the column titles the
// user sees (setHeaderData). Datasets go with their modules at a re-login:
// the model then shows nothing rather than outlive its dataset.
class DatasetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // OnRowChange is Qt's way: a view submits whenever its current row
    // moves or an editor is closed by Enter. Manual: submit() does nothing;
    // the record is posted by post(), or by the dataset when it leaves it.
    enum class SubmitPolicy { OnRowChange, Manual };

    // Qt::BackgroundRole, Qt::ForegroundRole or Qt::FontRole of the record
    // in a row and a column (the field's index); an invalid answer leaves
    // the view's own.
    using CellStyle = std::function<QVariant(int row, int column, int role)>;
    // The picture of a record's row in the row headers (Qt::DecorationRole);
    // an invalid answer shows none.
    using RowDecoration = std::function<QVariant(int row)>;

    explicit DatasetModel(Dataset &dataset, Prompt *prompt = nullptr, QObject *parent = nullptr);

    // nullptr once the dataset is destroyed.
    Dataset *dataset() const { return m_dataset; }

    void setSubmitPolicy(SubmitPolicy policy) { m_submitPolicy = policy; }
    SubmitPolicy submitPolicy() const { return m_submitPolicy; }
    // Posts the record being edited whatever the policy; false when refused.
    bool post();

    void setCellStyle(CellStyle style);
    void setRowDecoration(RowDecoration decoration);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // A horizontal title replaces the field's display label.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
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
    SubmitPolicy m_submitPolicy = SubmitPolicy::OnRowChange;
    CellStyle m_cellStyle;
    RowDecoration m_rowDecoration;
    QHash<int, QVariant> m_titles; // by section
    int m_columns = 0;
    bool m_resetting = false;
};

} // namespace core::data
