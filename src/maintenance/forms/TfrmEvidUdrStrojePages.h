#pragma once

#include <QTabWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace core::data {
class Dataset;
}

namespace maintenance::forms {

// The pages below the kinds of machines for the current row, read-only:
// "Popis údržby" (Popis40 and the description), "Popis přípravy" and "Foto".
class TfrmEvidUdrStrojePages : public QTabWidget
{
    Q_OBJECT

public:
    TfrmEvidUdrStrojePages(core::data::Dataset &rows, QWidget *parent = nullptr);

    QLineEdit *shortText() const { return m_short; }
    QPlainTextEdit *description() const { return m_description; }
    QPlainTextEdit *preparation() const { return m_preparation; }
    QLabel *picture() const { return m_picture; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void show();
    void showPicture();

    core::data::Dataset &m_rows;
    QLineEdit *m_short = nullptr;
    QPlainTextEdit *m_description = nullptr;
    QPlainTextEdit *m_preparation = nullptr;
    QLabel *m_picture = nullptr;
};

} // namespace maintenance::forms
