#include "core/schema/upgrade/TextReplacements.h"

#include <algorithm>

namespace core::schema {

QString replaceTokens(QString text, std::vector<std::pair<QString, QString>> replacements)
{
    std::stable_sort(replacements.begin(), replacements.end(),
                     [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    for (const auto &[token, replacement] : replacements)
        text.replace(token, replacement, Qt::CaseInsensitive);
    return text;
}

} // namespace core::schema
