#pragma once

#include <QByteArray>

namespace handheld::remote {

// What a device's stored item must be, read by its content rather than by
// any name it comes with: a photo a picture, a voice note a WAVE file.
namespace ItemContent {

// Throw RemoteError otherwise.
void requirePicture(const QByteArray &bytes);
void requireWave(const QByteArray &bytes);

} // namespace ItemContent

} // namespace handheld::remote
