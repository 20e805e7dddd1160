#include "core/schema/DefinitionText.h"
#include "core/schema/tables/SchemaTables.h"

#include <QJsonDocument>
#include <QTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using core::schema::definitionFromText;
using core::schema::definitionText;
using core::schema::TableDef;

// The catalogue's stored texts were written by QJsonDocument's compact form:
// a text equal to that form of itself, and read back to the same definition,
// is the text the catalogue holds for it.
void expectCanonical(const TableDef &table)
{
    const QString text = definitionText(table);
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    ASSERT_TRUE(document.isObject()) << text.toStdString();
    EXPECT_EQ(QString::fromUtf8(document.toJson(QJsonDocument::Compact)), text)
        << table.name.toStdString();
    const auto back = definitionFromText(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(definitionText(*back), text) << table.name.toStdString();
}

TEST(DefinitionText, EveryProgramTableIsInTheCataloguesForm)
{
    for (const TableDef &table : core::schema::allTables())
        expectCanonical(table);
}

TEST(DefinitionText, EscapesAndDefaultsAreInTheCataloguesForm)
{
    TableDef table = *core::schema::findTable(u"Uis"_s);
    table.description = u"Quote \" backslash \\ tab\t line\n bell\x07 Žluťoučký 😀 "_s
        + QChar(char16_t(0xd800)) + u" end"_s;
    const QVariantList defaults{true, 2.5, QTime(7, 30), 42, qlonglong(1) << 40, u"A\"b"_s};
    for (qsizetype i = 0; i < defaults.size() && std::size_t(i) < table.fields.size(); ++i)
        table.fields[std::size_t(i)].defaultValue = defaults[i];
    expectCanonical(table);
}

} // namespace
