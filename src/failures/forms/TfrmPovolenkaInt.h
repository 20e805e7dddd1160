#pragma once

#include "failures/permits/QuestionnaireJournal.h"

#include <QDialog>

#include <memory>

class QComboBox;

namespace core {
class AppContext;
}

namespace failures {

// "Vyplňování povolenky": the questionnaire of a fixed permit on its two
// pages. Every answer is written to the permit at once; closing the form in
// any way journals what changed since it opened
// (permits::QuestionnaireJournal).
class TfrmPovolenkaInt : public QDialog
{
    Q_OBJECT

public:
    TfrmPovolenkaInt(core::AppContext &context, qint64 permit, QWidget *owner = nullptr);
    ~TfrmPovolenkaInt() override;

    // The answers chosen from value lists, in their column on the first page.
    static const QStringList &listFields();

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildFirstPage();
    QComboBox *addList(QWidget *page, const QString &field, int top);
    void store(const QString &field, const QVariant &value);

    core::AppContext &m_context;
    std::unique_ptr<permits::QuestionnaireJournal> m_journal;
    bool m_closed = false;
};

} // namespace failures
