#pragma once
// Opening a help file with the desktop's viewer. The result is a German message, empty when the
// viewer took the file: the file does not exist, or the desktop has no viewer for it.
#include <QString>
#include <QUrl>
#include <functional>

namespace Plattform::Hilfe {

// Hands a URL to the desktop; false when no viewer took it. Tests put a fake in its place.
inline std::function<bool(const QUrl&)> Betrachter;

QString Öffnen(const QString& pfad);

} // namespace Plattform::Hilfe
