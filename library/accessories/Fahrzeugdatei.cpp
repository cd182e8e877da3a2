/*
 * Reads the vehicle file into parallel name and description lists, and steps the current-vehicle
 * number through them. lesen walks the lines once. A "[" line starts a new vehicle with its
 * "Bezeichnung" entry. Each "=" in the lines after it goes to eintragBeschreiben, together with
 * the kind and unit the Größenauskunft reports for its key, and is appended to that vehicle's two
 * texts. Lines before the first vehicle are ignored.
 */
#include "library/accessories/Fahrzeugdatei.h"

#include "platform/Texte.h"
#include "platform/Textdatei.h"

#include <QFileInfo>

namespace Quindel {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// One entry of a vehicle onto the two columns of its description.
void eintragBeschreiben(const QString& schlüssel, const QString& wert, const Größenart& art, QString& links,
                        QString& rechts)
{
    // Any nonzero kind, including the default 2 for no quantity, takes one line. Only a vector
    // value is split into components.
    if (art.vektoriell != 0) {
        links += schlüssel + QStringLiteral(":") + CrLf;
        rechts += wert + u' ' + art.einheit + CrLf;
        return;
    }
    static const QString achsen[3] = {QStringLiteral("x: "), QStringLiteral("y: "), QStringLiteral("z: ")};
    // The appended ";" closes the last part. For example, "1; 2; 3" gives the lines "x: 1", "y: 2"
    // and "z: 3", each followed by the unit. Parts after the third are dropped.
    const QString v = wert + u';';
    int teile = 0;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < v.size() && teile < 3; ++i) {
        if (v[i] != u';')
            continue;
        rechts += achsen[teile] + Plattform::ohneRandBlanks(v.mid(anfang, i - anfang)) + u' ' + art.einheit + CrLf;
        ++teile;
        anfang = i + 1;
    }
    // The key stands beside the middle of three lines, the first of two, the only one.
    if (teile == 3)
        links += CrLf + schlüssel + QStringLiteral(":") + CrLf + CrLf;
    else if (teile == 2)
        links += schlüssel + QStringLiteral(":") + CrLf + CrLf;
    else
        links += schlüssel + QStringLiteral(":") + CrLf;
}

} // namespace

bool Fahrzeugliste::lesen(const QString& datei, const Größenauskunft& auskunft)
{
    if (!QFileInfo(Plattform::pfadNormal(datei)).isFile())
        return false;
    QStringList zeilen;
    // A non-empty result from Textdatei::lesen is taken as a failure, and the lists are left as
    // they were.
    if (!Plattform::Textdatei::lesen(datei, zeilen).isEmpty())
        return false;

    FahrzeugNamen.clear();
    BeschriftungsTexte.clear();
    WertTexte.clear();
    for (const QString& zeile : zeilen) {
        if (zeile.startsWith(u'[')) {
            // The name: trimmed, from the second character, at most (length - 2) characters.
            const qsizetype länge = zeile.size() - 2;
            // For example, "[Golf]" has length 6, so mid(1, 4) gives "Golf". "[" alone gives -1
            // and stops the read.
            if (länge < 0)
                break; // a lone "[" leaves no room for a name: the read stops here
            const QString name = Plattform::ohneRandBlanks(Plattform::ohneRandBlanks(zeile).mid(1, länge));
            FahrzeugNamen << name;
            BeschriftungsTexte << QStringLiteral("Bezeichnung:") + CrLf;
            WertTexte << name + CrLf;
            continue;
        }
        if (FahrzeugNamen.isEmpty())
            continue;
        bool abbruch = false;
        // Each "=" in the line makes its own entry, with a key made of all the text before that
        // sign.
        for (qsizetype p = zeile.indexOf(u'='); p >= 0; p = zeile.indexOf(u'=', p + 1)) {
            if (p == zeile.size() - 1) {
                abbruch = true; // no room for a value
                break;
            }
            const QString schlüssel = Plattform::ohneRandBlanks(zeile.left(p));
            // The character right after the sign is dropped unseen.
            const QString wert = Plattform::ohneRandBlanks(zeile.mid(p + 2));
            // Without an auskunft, every key is treated as no quantity with an empty unit.
            const Größenart art = auskunft ? auskunft(schlüssel) : Größenart{};
            eintragBeschreiben(schlüssel, wert, art, BeschriftungsTexte.last(), WertTexte.last());
        }
        if (abbruch)
            break;
    }
    // The count is capped at SHRT_MAX. The current number is then clamped into 1..count; when no
    // vehicle was read, it goes to 1 and then to 0.
    FahrzeugAnzahl = static_cast<int>(std::min<qsizetype>(FahrzeugNamen.size(), SHRT_MAX));
    if (AktuellesFahrzeug < 1)
        AktuellesFahrzeug = 1;
    if (AktuellesFahrzeug > FahrzeugAnzahl)
        AktuellesFahrzeug = FahrzeugAnzahl;
    return true;
}

QString Fahrzeugliste::aktuellerName() const
{
    if (AktuellesFahrzeug < 1 || AktuellesFahrzeug > FahrzeugNamen.size())
        return QString();
    return FahrzeugNamen[AktuellesFahrzeug - 1];
}

void Fahrzeugliste::zurück()
{
    // Stepping back from 1 wraps to the last vehicle. With an empty list, 0 goes to -1 and then
    // back to 0.
    --AktuellesFahrzeug;
    if (AktuellesFahrzeug < 1)
        AktuellesFahrzeug = FahrzeugAnzahl;
}

void Fahrzeugliste::weiter()
{
    ++AktuellesFahrzeug;
    // Stepping forward past the last vehicle wraps to 1, or to 0 while the list is empty.
    if (AktuellesFahrzeug > FahrzeugAnzahl)
        AktuellesFahrzeug = FahrzeugAnzahl > 0 ? 1 : 0;
}

} // namespace Quindel
