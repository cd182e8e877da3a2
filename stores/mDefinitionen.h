#pragma once
// The program-wide settings that a configuration file sets and every part of the workbench
// reads. Defaults are set by the main window at start; zurücksetzen() restores them for tests.
#include <QString>
#include <QStringList>

namespace Applikation::mDefinitionen {

inline short Farbschema = 4;
inline QString SchriftName = QStringLiteral("Arial");
inline short SchriftGröße = 8;
inline short ZuordnungenAutomatisch = 1;
inline QString AktuellerOrdner;
inline int AufzeichnungsStatus = 1;
inline QString Iterationsmodus = QStringLiteral("Echtzeit");
inline QString Iterationsverfahren = QStringLiteral("Runge-Kutta");
inline double Iterationsintervall = 0.04;
inline double Zeitfaktor = 1.0;
inline short Bearbeitungsstatus = 1;
inline QString KomponentenName;
inline QString AktuelleDatei;
inline QString VersionsText;
inline QString TempDateiAufzeichnung;
// Lines of the general settings of the open configuration that held a number too large for a
// double: given back as they stood on saving. Emptied with the workbench's content.
inline QStringList BehalteneZeilen;

// Restores every setting above to its default (the folder and file names to empty).
void zurücksetzen();

} // namespace Applikation::mDefinitionen
