#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

namespace core::schema {
struct FieldDef;
}

namespace failures::permits {

// A questionnaire answer typed as text, read by its field's type: a whole
// number (a byte 0 to 255), a decimal number (comma or point), a date
// "d.M.yyyy", a time "h:mm", or a text within its size. An empty text is no
// answer.
class QuestionnaireAnswerText
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmPovolenkaInt)

public:
    struct Read
    {
        QVariant value;
        QString error; // empty when the text was read
    };

    static Read read(const core::schema::FieldDef &field, const QString &text);
    // The stored answer as its editor shows it.
    static QString shown(const core::schema::FieldDef &field, const QVariant &value);
};

} // namespace failures::permits
