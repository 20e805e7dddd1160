#pragma once

#include "failures/permits/QuestionnaireJournal.h"

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;

namespace core {
class AppContext;
}
namespace core::schema {
struct FieldDef;
}

namespace failures {

// "Vyplňování povolenky": the questionnaire of a fixed permit on its two
// pages, sections 0 to 2 on the first, 4 to 14 on the second. Every answer
// is written to the permit at once; closing the form in
// any way journals what changed since it opened
// (permits::QuestionnaireJournal).
class TfrmPovolenkaInt : public QDialog
{
    Q_OBJECT

public:
    // The questionnaire's two pages.
    static inline const QString firstPage = QStringLiteral("TabSheet1");
    static inline const QString secondPage = QStringLiteral("TabSheet2");

    TfrmPovolenkaInt(core::AppContext &context, qint64 permit, QWidget *owner = nullptr);
    ~TfrmPovolenkaInt() override;

    // The answers chosen from value lists, in their column on the first page.
    static const QStringList &listFields();

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildFirstPage();
    QWidget *buildSecondPage();
    // The answers without a list, by their types: a tick box or a typed
    // text, one row each from top down, of the sections section() takes.
    void addEditors(QWidget *page, int top, const std::function<bool(int)> &section);
    void addEditor(QWidget *page, const core::schema::FieldDef &field, int top);
    static const core::schema::FieldDef *answerField(const QString &name);
    // A typed answer stored when it reads; false (told) when it does not.
    bool answerTyped(QLineEdit &edit);
    QComboBox *addList(QWidget *page, const QString &field, int top);
    void store(const QString &field, const QVariant &value);

    core::AppContext &m_context;
    std::unique_ptr<permits::QuestionnaireJournal> m_journal;
    bool m_closed = false;
};

} // namespace failures
