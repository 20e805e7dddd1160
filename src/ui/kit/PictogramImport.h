#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <optional>

namespace core {
class Prompt;
}
namespace core::data {
class Field;
}

namespace ui::kit {

// Reads a picture file for a pictogram field, which holds Windows bitmaps: a
// bitmap is stored as it is; any other picture the file's content shows to be
// readable (a JPEG whatever the case of its extension, say) is drawn onto a
// 24-bit bitmap of the same size. A file that is no readable picture is
// refused with a message.
class PictogramImport
{
    Q_DECLARE_TR_FUNCTIONS(ui::kit::PictogramImport)

public:
    struct Result
    {
        std::optional<QByteArray> bitmap; // empty when refused
        QString message;                  // why it was refused
    };

    static Result fromFile(const QString &path);
    // Stores the file's bitmap into the field and posts the record; a refused
    // file or post is shown once and the record keeps its old picture.
    static bool store(core::data::Field &field, const QString &path, core::Prompt &prompt);
};

} // namespace ui::kit
