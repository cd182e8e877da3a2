/*
 * Swaps the file list's shown text for columns 1 to 3 with German forms built from the source
 * model's QFileInfo. Any other column or role, or a source that is not a QFileSystemModel, is left
 * to the identity proxy.
 */
#include "platform/Dateiansicht.h"

#include "platform/Zahlen.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemModel>

namespace Plattform {

QVariant DeutscheDateiansicht::data(const QModelIndex& index, int role) const
{
    const auto* dateien = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !dateien || index.column() < 1 || index.column() > 3)
        return QIdentityProxyModel::data(index, role);
    const QFileInfo info = dateien->fileInfo(mapToSource(index));
    switch (index.column()) {
    case 1:
        // Folders show an empty size. Files show a size in the program locale's data-size form.
        return info.isDir() ? QString() : programmLocale().formattedDataSize(info.size());
    case 2:
        if (info.isDir())
            return QStringLiteral("Ordner");
        // A file "bild.png" shows "png-Datei", and a file without a suffix shows "Datei".
        return info.suffix().isEmpty() ? QStringLiteral("Datei") : info.suffix() + QStringLiteral("-Datei");
    default:
        return programmLocale().toString(info.lastModified(), QStringLiteral("dd.MM.yyyy HH:mm"));
    }
}

} // namespace Plattform
