/*
 * Picks the folder a shipped file is taken from: the given folder first, then the data folder that
 * the compiled-in relative path reaches from it.
 */
#include "platform/Installation.h"

#include <QDir>
#include <QFileInfo>

// The build sets both to the relative paths of its install layout.
#ifndef KINEMORA_DATEN_AB_PROGRAMM
#define KINEMORA_DATEN_AB_PROGRAMM "../share/kinemora"
#endif
#ifndef KINEMORA_DATEN_AB_BIBLIOTHEK
#define KINEMORA_DATEN_AB_BIBLIOTHEK "../share/kinemora/quindel"
#endif

namespace Plattform::Installation {

QString Datenordner(const QString& ordner, Ort ort)
{
    // cleanPath folds the ../ steps, so a program in /usr/bin gives /usr/share/kinemora.
    const char* weg = ort == Ort::Programm ? KINEMORA_DATEN_AB_PROGRAMM : KINEMORA_DATEN_AB_BIBLIOTHEK;
    return QDir::cleanPath(QDir(ordner).filePath(QString::fromUtf8(weg)));
}

QString Ordner(const QString& ordner, Ort ort, const QString& name)
{
    // A file beside the program wins even when the installed folder also holds it.
    if (QFileInfo::exists(QDir(ordner).filePath(name)))
        return ordner;
    const QString installiert = Datenordner(ordner, ort);
    return QFileInfo::exists(QDir(installiert).filePath(name)) ? installiert : ordner;
}

} // namespace Plattform::Installation
