/*
 * Sets each program-wide setting back to the default its inline definition carries, and empties
 * the folder, file, component and version names, the recording's temporary file name and the kept
 * lines.
 */
#include "stores/mDefinitionen.h"

namespace Applikation::mDefinitionen {

void zurücksetzen()
{
    Farbschema = 4;
    SchriftName = QStringLiteral("Arial");
    SchriftGröße = 8;
    ZuordnungenAutomatisch = 1;
    AktuellerOrdner.clear();
    AufzeichnungsStatus = 1;
    Iterationsmodus = QStringLiteral("Echtzeit");
    Iterationsverfahren = QStringLiteral("Runge-Kutta");
    Iterationsintervall = 0.04;
    Zeitfaktor = 1.0;
    Bearbeitungsstatus = 1;
    KomponentenName.clear();
    AktuelleDatei.clear();
    VersionsText.clear();
    TempDateiAufzeichnung.clear();
    BehalteneZeilen.clear();
}

} // namespace Applikation::mDefinitionen
