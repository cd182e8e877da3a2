/*
 * Reads and writes the lines of the object file. lesen sorts one line into a view offset, an
 * object or nothing and flags lines it cannot use. zeilen builds the whole file from the offset
 * and the entries, and the three message functions give the error box texts.
 */
#include "library/simulation/ObjektDatei.h"

#include "platform/Texte.h"
#include "platform/Zahlen.h"

#include <cmath>

namespace Quindel::ObjektDatei {

QString FehlerZeile()
{
    return QStringLiteral("Fehler beim Einlesen des Objektdatei.");
}

QString FehlerÖffnen(const QString& datei)
{
    return QStringLiteral("Objekt-Datei '") + datei + QString::fromUtf16(u"' konnte nicht geöffnet werden.");
}

QString FehlerSchreiben(const QString& datei)
{
    return QStringLiteral("Objekt-Datei '") + datei + QStringLiteral("' konnte nicht geschrieben werden.");
}

Zeile lesen(const QString& zeile)
{
    Zeile z;
    // Empty lines, comment lines and lines without a blank give Art::Nichts with no error.
    if (zeile.isEmpty() || zeile.startsWith(u'\'') || zeile.startsWith(u'['))
        return z;
    const qsizetype blank = zeile.indexOf(u' ');
    if (blank < 0)
        return z;
    // The keyword is the text before the first blank. The rest is split at ";" and every field is
    // trimmed.
    const QString wort = Plattform::ohneRandBlanks(zeile.left(blank));
    const QString rest = Plattform::ohneRandBlanks(zeile.mid(blank + 1));
    QStringList felder = rest.split(u';');
    for (QString& f : felder)
        f = Plattform::ohneRandBlanks(f);
    if (wort == QStringLiteral("Nullpunkt") || wort == QStringLiteral("Null")) {
        z.art = Zeile::Art::Nullpunkt;
        // Up to three numbers are read, stopping at the first field that is missing, not a number,
        // or not finite. For example, "Nullpunkt 1 ; x ; 3" gives anzahl 1, werte[0] = 1 and
        // fehler. Fields beyond the third are ignored.
        for (int i = 0; i < 3; ++i) {
            bool ok = false;
            const double w = i < felder.size() ? Plattform::CDbl(felder[i], &ok) : 0.0;
            if (!ok || !std::isfinite(w)) {
                z.fehler = true;
                break;
            }
            z.werte[static_cast<std::size_t>(i)] = w;
            z.anzahl = i + 1;
        }
    } else if (wort == QStringLiteral("Objekt") || wort == QStringLiteral("Fahrzeug") || wort == QStringLiteral("Planet")) {
        z.art = Zeile::Art::Objekt;
        // Fewer than six fields is an error; any fields after the sixth are dropped.
        if (felder.size() < 6) {
            z.fehler = true;
            return z;
        }
        z.objekt = {felder[0], felder[1], felder[2], felder[3], felder[4], felder[5]};
    }
    return z;
}

QStringList zeilen(double x, double y, double z, const std::vector<Eintrag>& objekte)
{
    // A value that is no finite number is written as 0, so that the file always reads back.
    const auto zahl = [](double w) { return Plattform::CStr(std::isfinite(w) ? Plattform::Round(w, 2) : 0.0); };
    // The heading lines start with "'", so lesen reads them back as comments. The offset line uses
    // the same " ; " separator as the object lines.
    QStringList l{QStringLiteral("'Kinemora"), QStringLiteral("'--------------------"), QStringLiteral("'Objektdatei"),
                  QString(),
                  QStringLiteral("Nullpunkt ") + zahl(x) + QStringLiteral(" ; ") + zahl(y) + QStringLiteral(" ; ") + zahl(z)};
    const QString t = QStringLiteral(" ; ");
    for (const Eintrag& o : objekte)
        l << QStringLiteral("Objekt ") + o.ObjektName + t + o.ModellName + t + o.DatenName + t + o.ZeichnungsName + t
                 + o.Farbe1 + t + o.Farbe2;
    return l;
}

} // namespace Quindel::ObjektDatei
