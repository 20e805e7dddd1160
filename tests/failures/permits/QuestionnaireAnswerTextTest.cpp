/*
 * Reads typed questionnaire texts as values and checks, case by case, the value and whether an
 * error comes with it. A case that expects a value then goes the other way as well: the value is
 * turned into text, read again, and must come back equal. Each case builds its own field, so no
 * state passes between them.
 */
#include "core/schema/TableDef.h"
#include "failures/permits/QuestionnaireAnswerText.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

using namespace Qt::StringLiterals;
using core::schema::FieldType;
using failures::permits::QuestionnaireAnswerText;

namespace {

core::schema::FieldDef field(FieldType type, int size = 0)
{
    core::schema::FieldDef f;
    f.name = u"x"_s;
    f.type = type;
    f.size = size;
    return f;
}

TEST(QuestionnaireAnswerTextTest, TypedTextsReadByTheirFieldsType)
{
    const struct
    {
        const char *name;
        FieldType type;
        // Matters in the two String cases: "Novák" has 5 characters, so it fits into 20 and is
        // refused at 3.
        int size;
        QString typed;
        QVariant value; // null with an error, or for no answer
        // Needed beside the value, because a blank text and "300" both give null, but only "300"
        // is an error.
        bool refused;
    } cases[] = {
        {"empty is no answer", FieldType::Byte, 0, u"  "_s, {}, false},
        {"byte", FieldType::Byte, 0, u"12"_s, 12, false},
        {"byte too big", FieldType::Byte, 0, u"300"_s, {}, true},
        {"byte negative", FieldType::Byte, 0, u"-1"_s, {}, true},
        {"decimal comma", FieldType::Float, 0, u"2,5"_s, 2.5, false},
        {"decimal point", FieldType::Float, 0, u"2.5"_s, 2.5, false},
        {"no number", FieldType::Float, 0, u"dva"_s, {}, true},
        {"date", FieldType::Date, 0, u"3.5.2024"_s, QDate(2024, 5, 3), false},
        {"no date", FieldType::Date, 0, u"31.2.2024"_s, {}, true},
        {"time", FieldType::Time, 0, u"7:05"_s, QTime(7, 5), false},
        {"no time", FieldType::Time, 0, u"25:00"_s, {}, true},
        {"text", FieldType::String, 20, u" Novák "_s, u"Novák"_s, false},
        {"text too long", FieldType::String, 3, u"Novák"_s, {}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = QuestionnaireAnswerText::read(field(c.type, c.size), c.typed);
        // Only the presence of an error is compared, so its wording may change.
        EXPECT_EQ(!read.error.isEmpty(), c.refused);
        // A {} case needs an invalid QVariant, since a null one that carries a type, such as
        // QVariant(QString()), does not compare equal to it.
        EXPECT_EQ(read.value, c.value);
        // What is stored shows again as it reads.
        if (!c.value.isNull())
            EXPECT_EQ(QuestionnaireAnswerText::read(
                          field(c.type, c.size),
                          QuestionnaireAnswerText::shown(field(c.type, c.size), c.value))
                          .value,
                      c.value);
    }
}

} // namespace
