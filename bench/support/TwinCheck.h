#pragma once

// A program's case and its floor compared by what they leave, whichever of
// the two runs first, on any backend.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Whether a program's case and its floor left the same rows: the first of
// the two to finish keeps what it left under the name, the second compares
// its own with it (false when they differ). The pair may run in either
// order, or one of them alone.
inline bool sameAsTwin(const std::string &name, std::vector<std::string> rows)
{
    static std::map<std::string, std::vector<std::string>> kept;
    const auto found = kept.find(name);
    if (found != kept.end()) {
        if (found->second == rows)
            return true;
        // The first row that differs, for whoever has to find out why.
        const auto [one, other] =
            std::mismatch(found->second.begin(), found->second.end(), rows.begin(), rows.end());
        std::fprintf(stderr, "%s: first left '%s', then '%s'\n", name.c_str(),
                     one == found->second.end() ? "" : one->c_str(),
                     other == rows.end() ? "" : other->c_str());
        return false;
    }
    kept.emplace(name, std::move(rows));
    return true;
}

} // namespace bench
