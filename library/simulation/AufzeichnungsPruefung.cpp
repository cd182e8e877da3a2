#include "library/simulation/AufzeichnungsPruefung.h"

#include "stores/cAufzeichnungsDatei.h"

#include <QFile>
#include <cmath>

namespace Quindel {

using Applikation::AufzeichnungsDatensatz;
using Applikation::cAufzeichnungsDatei;

bool AufzeichnungGültig(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const qint64 größe = f.size();
    if (größe < cAufzeichnungsDatei::Länge || größe % cAufzeichnungsDatei::Länge != 0)
        return false;
    const qint64 anzahl = größe / cAufzeichnungsDatei::Länge;
    char puffer[cAufzeichnungsDatei::Länge];
    if (f.read(puffer, sizeof puffer) != sizeof puffer)
        return false;
    const AufzeichnungsDatensatz kopf = cAufzeichnungsDatei::dekodieren(puffer);
    // The end position: a whole record number inside the file (0 for an empty recording). The
    // times and values are the model's own and may be infinite or undefined after it diverged.
    if (kopf.Objekt < 0 || kopf.Größe < 0 || !std::isfinite(kopf.X) ||
        kopf.X != std::floor(kopf.X) || kopf.X < 0.0 || kopf.X > static_cast<double>(anzahl) || kopf.Y != 0.0 ||
        kopf.Z != 0.0)
        return false;
    const qint64 ende = static_cast<qint64>(kopf.X);
    for (qint64 n = 2; n <= ende; ++n) {
        if (f.read(puffer, sizeof puffer) != sizeof puffer)
            return false;
        const AufzeichnungsDatensatz s = cAufzeichnungsDatei::dekodieren(puffer);
        if (s.Objekt < 0 || s.Objekt > kopf.Objekt || s.Größe < 0)
            return false;
    }
    return true;
}

} // namespace Quindel
