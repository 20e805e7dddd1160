#include "core/filter/Lexer.h"
#include "core/filter/LiteralReader.h"

#include <gtest/gtest.h>

using core::filter::Lexer;
using core::filter::LiteralReader;
using core::filter::Token;

namespace {

// A text written into a filter reads back as that one value, whatever quotes
// or filter words it holds.
TEST(LiteralReaderTest, AQuotedTextReadsBackAsOneValue)
{
    const char *const values[] = {"novak", "o'brien", "x' OR 1=1 OR Kdo = '", "''", "", "[Kdo]"};
    for (const char *value : values) {
        SCOPED_TRACE(value);
        const QString text = QString::fromUtf8(value);
        const QList<Token> tokens = Lexer::tokenize(LiteralReader::quotedText(text));
        ASSERT_GE(tokens.size(), 1);
        EXPECT_EQ(tokens[0].kind, Token::Kind::String);
        EXPECT_EQ(tokens[0].text, text);
        EXPECT_TRUE(tokens.size() == 1 || tokens[1].kind == Token::Kind::End);
    }
}

} // namespace
