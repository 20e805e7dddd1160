#pragma once

#include "ui/kit/DescriptionFind.h"

class QTextEdit;

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}
namespace ui::forms {

class FindTextDialog;

// What a find in the rows' descriptions came to, shown: a hit selected in
// the description's editor (a hit in the last row ends the search, the next
// one starts over), or the end of the search told and the dialog closed.
// True on a hit.
bool showDescriptionHit(ui::kit::DescriptionFind &find, ui::kit::DescriptionFind::Result result,
                        core::data::Dataset &rows, QTextEdit &editor, FindTextDialog &dialog,
                        core::Prompt &prompt);

} // namespace ui::forms
