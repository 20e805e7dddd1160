#pragma once

#include <QString>

namespace core::filter {

struct Token
{
    enum class Kind {
        Word,       // a name or a keyword, decided by the parser
        QuotedName, // [name] or "name"
        String,     // 'text', '' inside standing for one quote
        Number,     // 12, 12.5
        Operator,   // = <> != < <= > >=
        LeftParen,
        RightParen,
        Comma,
        End,
    };
    Kind kind = Kind::End;
    QString text; // Word, QuotedName and String without quotes; Operator; Number
    int position = 0;

    bool isWord(QStringView word) const
    {
        return kind == Kind::Word && text.compare(word, Qt::CaseInsensitive) == 0;
    }
};

} // namespace core::filter
