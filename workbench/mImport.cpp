// Imports: kinds 0 to 6 through the configuration reader, first-edition model and table files
// through their converters, and what happens before and after the lines are read.
#include "workbench/mImport.h"

#include "engine/mBerechnung.h"
#include "platform/Meldungsliste.h"
#include "platform/Textdatei.h"
#include "scene/mVektorraum.h"
#include "workbench/mKonfiguration.h"
#include "workbench/mKonfigurationFormat.h"
#include "workbench/mStart.h"

#include <QFileInfo>

#include <algorithm>

namespace Applikation::mImport {

namespace {

const QString artElement = QStringLiteral("Element");

// True when the reader's current record belongs to the kind being imported: a line there that
// the reader did not take is a fault of the file; lines of other records are passed over by
// design.
bool gehörtZurArt(short importArt)
{
    const auto& z = mKonfiguration::zustand;
    const QString& art = z.EintragsArt;
    const QString& name = z.EintragsName;
    switch (importArt) {
    case mKonfiguration::Modelle: return art == QLatin1String("Modell");
    case mKonfiguration::Tabellen: return art == QLatin1String("Tabelle");
    case mKonfiguration::Zeichnungen: return art == QLatin1String("Zeichnung");
    case mKonfiguration::Objekte: return art == QLatin1String("Objekt") && name == QLatin1String("Objekt");
    case mKonfiguration::Lichtquellen:
        return art == QLatin1String("Objekt") && (name == QLatin1String("Lichtquelle") || name == QLatin1String("LichtQuelle"));
    case mKonfiguration::Kameras: return art == QLatin1String("Objekt") && name == QLatin1String("Kamera");
    case mKonfiguration::Anordnungen: return art == artElement;
    default: return false;
    }
}

// True when one of the lines is an element record whose element can be created: the reader
// makes an element of it, so the file brings a layout.
bool bringtAnordnung(const QStringList& zeilen, const ElementArtErzeugbar& erzeugbar)
{
    using mKonfiguration::ZeilenArt;
    for (const QString& zeile : zeilen) {
        const ZeilenArt art = mKonfiguration::zeilenArt(zeile);
        if (art != ZeilenArt::Benutzerelement && art != ZeilenArt::Standardelement)
            continue;
        if (const std::optional<QString> name = mKonfiguration::eintragsName(zeile); name && (!erzeugbar || erzeugbar(*name)))
            return true;
    }
    return false;
}

QString nichtsImportiert(const QString& importdatei, const QString& grund)
{
    return QStringLiteral("Die Datei '") + QFileInfo(importdatei).fileName() + QStringLiteral("' ") + grund
           + QStringLiteral("; es wurde nichts importiert.");
}

// The editors of the first edition's time wrote an end-of-file mark (Ctrl-Z) after the last
// line. No editor shows it, and the first edition stopped reading there: read as a line, it
// would be counted and listed as a line the user cannot find in the file. Only a mark that
// ends the file goes; one with lines after it stays in its line.
void dateiendeAbschneiden(QStringList& zeilen)
{
    const QChar dateiende(0x1A);
    while (!zeilen.isEmpty() && zeilen.last().endsWith(dateiende)) {
        zeilen.last().chop(1);
        if (zeilen.last().isEmpty())
            zeilen.removeLast();
    }
}

QString zeilenMarke(int i, int anzahl, const QString& zeile)
{
    return u'(' + QString::number(i) + u'/' + QString::number(anzahl) + QStringLiteral(") ") + zeile;
}

// Caption while importing, and back to the title at the end whatever happens.
class Beschriftung {
public:
    Beschriftung(KonfigurationsZiel& ziel, short importArt) : ziel_(ziel), titel_(ziel.fensterTitel())
    {
        ziel_.beschriftungSetzen(titel_ + QStringLiteral(" (") + ImportArtName(importArt) + QStringLiteral(" werden importiert)"));
    }
    ~Beschriftung()
    {
        ziel_.beschriftungSetzen(titel_);
        ziel_.fensterAktivieren(true);
    }

private:
    KonfigurationsZiel& ziel_;
    QString titel_;
};

} // namespace

QString ImportArtName(int importArt)
{
    switch (importArt) {
    case 0: case 10: return QStringLiteral("Modelle");
    case 1: case 11: return QStringLiteral("Tabellen");
    case 2: return QStringLiteral("Zeichnungen");
    case 3: return QStringLiteral("Objekte");
    case 4: return QStringLiteral("Lichtquellen");
    case 5: return QStringLiteral("Kameras");
    case 6: return QStringLiteral("Anordnungen");
    default: return QString();
    }
}

void AnordnungenEntfernen(ElementRegister& elemente)
{
    elemente.VariantenLöschen();
    elemente.ElementeEntfernen();
    // The arrows belonged to the simulation views just removed; the file's views bring their
    // own, which would otherwise join the old ones.
    mVektorraum::VektorenLöschen();
}

Ergebnis ImportierenVersion2(KonfigurationsZiel& ziel, const QString& importdatei, short importArt,
                             const std::function<void()>& anordnungenEntfernen,
                             const ElementArtErzeugbar& elementArtErzeugbar)
{
    Ergebnis ergebnis;
    if (importArt < mKonfiguration::Modelle || importArt > mKonfiguration::Anordnungen)
        return ergebnis;
    Beschriftung beschriftung(ziel, importArt);

    // Read whole before anything changes: an import that cannot read its file removes nothing.
    QStringList zeilen;
    if (!Plattform::Textdatei::lesen(importdatei, zeilen).isEmpty())
        return ergebnis;
    ergebnis.gelesen = true;

    if (importArt == mKonfiguration::Anordnungen) {
        // The open layout, perhaps not yet saved, goes only for one that takes its place.
        if (!bringtAnordnung(zeilen, elementArtErzeugbar)) {
            ergebnis.fehler = nichtsImportiert(importdatei, QStringLiteral("enthält keine Anordnung"));
            return ergebnis;
        }
        if (anordnungenEntfernen)
            anordnungenEntfernen();
    }
    if (zeilen.isEmpty())
        return ergebnis;

    auto& z = mKonfiguration::zustand;
    mKonfiguration::EintragZurücksetzen();
    z.ZeilenAnzahl = static_cast<int>(zeilen.size());
    z.FehlerAnzahl = 0;
    for (int i = 1; i <= z.ZeilenAnzahl; ++i) {
        const QString& zeile = zeilen[i - 1];
        if (mKonfiguration::KonfigurationsZeileInterpretieren(ziel, zeile, importArt) == 0 && gehörtZurArt(importArt))
            ergebnis.nichtInterpretiert.append(zeilenMarke(i, z.ZeilenAnzahl, zeile));
    }
    mKonfiguration::EintragZurücksetzen();

    ziel.fensterAktivieren(false);
    ziel.alleModelleNeuEinlesen();
    if (importArt == mKonfiguration::Anordnungen) {
        ziel.alleDateiWerteAnwenden();
        ziel.alleModelleNeuEinlesen();
        ziel.alleDateiWerteAnwenden();
    }
    ziel.zeichnungenAktualisieren();
    ziel.menüsAktualisieren();
    ziel.elementeAnordnen();
    ziel.elementeAktualisieren();
    ziel.zeitInitialisieren();
    ziel.elementeAnordnen();
    return ergebnis;
}

Ergebnis ImportierenVersion1(KonfigurationsZiel& ziel, const QString& importdatei, short importArt)
{
    Ergebnis ergebnis;
    if (importArt != AltesModell && importArt != AlteTabelle)
        return ergebnis;
    Beschriftung beschriftung(ziel, importArt);
    const QString modellName = mStart::PfadDateiname(importdatei);
    QString tabellenName;
    const QString datei = QFileInfo(importdatei).fileName();

    QStringList zeilen;
    if (!Plattform::Textdatei::lesen(importdatei, zeilen).isEmpty())
        return ergebnis;
    ergebnis.gelesen = true;
    dateiendeAbschneiden(zeilen);
    // The lines are counted before any is taken, so a file too long imports nothing.
    if (zeilen.size() > MaxDateiZeilen) {
        ergebnis.fehler = nichtsImportiert(importdatei, QStringLiteral("hat mehr als ") + QString::number(MaxDateiZeilen)
                                                             + QStringLiteral(" Zeilen"));
        return ergebnis;
    }
    if (importArt == AltesModell && modellName.isEmpty()) {
        ergebnis.fehler = QStringLiteral("Der Name der Datei '") + datei
                          + QStringLiteral("' ergibt keinen Modellnamen; es wurde nichts importiert.");
        return ergebnis;
    }
    if (zeilen.isEmpty() && importArt == AlteTabelle)
        return ergebnis;

    // Which lines are taken is known before any is: a model file that holds no model line (a
    // text file chosen by mistake) adds nothing, and says so.
    const int anzahl = static_cast<int>(zeilen.size());
    QList<int> nehmen, nichtGenommen;
    bool modell = importArt == AlteTabelle;
    for (int i = 1; i <= anzahl; ++i) {
        const QString& zeile = zeilen[i - 1];
        if (zeile.isEmpty() || zeile.startsWith(u'\''))
            continue;
        bool modellZeile = true;
        if (importArt == AlteTabelle || AltesModellZeileUmsetzbar(zeile, &modellZeile))
            nehmen.append(i);
        else
            nichtGenommen.append(i);
        modell = modell || modellZeile;
    }
    const auto auflisten = [&] {
        std::sort(nichtGenommen.begin(), nichtGenommen.end());
        for (const int i : nichtGenommen)
            ergebnis.nichtInterpretiert.append(zeilenMarke(i, anzahl, zeilen[i - 1]));
    };
    if (!modell) {
        ergebnis.fehler = nichtsImportiert(importdatei, QStringLiteral("enthält kein Modell"));
        auflisten();
        return ergebnis;
    }
    for (const int i : nehmen) {
        const QString& zeile = zeilen[i - 1];
        const bool genommen = importArt == AltesModell ? AltesModellZeileUmsetzen(ziel, modellName, zeile)
                                                       : AlteTabellenZeileUmsetzen(ziel, tabellenName, zeile);
        if (!genommen)
            nichtGenommen.append(i);
    }
    auflisten();

    ziel.fensterAktivieren(false);
    ziel.alleModelleNeuEinlesen();
    ziel.menüsAktualisieren();
    ziel.elementeAnordnen();
    ziel.elementeAktualisieren();
    ziel.zeitInitialisieren();
    ziel.elementeAnordnen();
    return ergebnis;
}

Modellzeile AltesModellZeileFelder(const QString& eingabe)
{
    QString zeile = eingabe;
    zeile.replace(QStringLiteral(".mod"), QStringLiteral("    "));
    zeile.replace(QStringLiteral(".tab"), QStringLiteral("    "));

    Modellzeile m;
    int blanks = 0;
    int semikolons = 0;
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        const QChar c = zeile[i];
        if (c == u' ') {
            if (++blanks == 1)
                m.art = zeile.left(i).trimmed();
        } else if (c == u';') {
            ++semikolons;
            const bool größe = m.art == QLatin1String("Parameter") || m.art == QLatin1String("Zustand");
            const bool referenz = m.art == QLatin1String("Referenz");
            // The first edition had no field for whether a quantity is individual to each scene
            // object, and its references named no object: those fields are inserted.
            if (größe && semikolons == 5)
                m.text += QStringLiteral(";Allgemein;");
            else if (referenz && semikolons == 2)
                m.text += QStringLiteral(";;");
            else if (referenz && semikolons == 4)
                m.text += QStringLiteral(";Allgemein;");
            else
                m.text += u';';
        } else if (c == u'=') {
            continue;
        } else if (blanks > 0) {
            m.text += c;
        }
    }
    if (m.art == QLatin1String("Parameter") || m.art == QLatin1String("Zustand"))
        m.text += QStringLiteral(";-9999;9999;-9999;9999;-9999;9999");
    return m;
}

bool AltesModellZeileUmsetzbar(const QString& zeile, bool* modellZeile)
{
    const QString t = zeile.trimmed();
    const bool kapitel = t.startsWith(u'[') && t.endsWith(u']');
    // Which keywords the model reader knows is not asked: a line of a keyword it does not know
    // is kept in the model and reported there, as a line of the current format would be.
    const bool modell = !kapitel && !AltesModellZeileFelder(zeile).art.isEmpty();
    if (modellZeile)
        *modellZeile = modell;
    return kapitel || modell;
}

bool AltesModellZeileUmsetzen(KonfigurationsZiel& ziel, const QString& modellName, const QString& zeile)
{
    const Modellzeile m = AltesModellZeileFelder(zeile);
    return ziel.modellZeileHinzufügen(modellName, m.art, m.text);
}

bool AlteTabellenZeileUmsetzen(KonfigurationsZiel& ziel, QString& tabellenName, const QString& zeile)
{
    if (zeile.size() < 2)
        return true;
    const QString t = zeile.trimmed();
    if (t.startsWith(u'[') && t.endsWith(u']')) {
        tabellenName = t.mid(1, t.size() - 2);
        return true;
    }
    if (!tabellenName.isEmpty() && !zeile.startsWith(u'\''))
        return ziel.tabellenZeileHinzufügen(tabellenName, QStringLiteral("Zeile"), zeile);
    return true;
}

QString DateiFehltText(const QString& pfad, int importArt)
{
    QString endung = QStringLiteral("kmr");
    if (importArt == AltesModell)
        endung = QStringLiteral("mod");
    else if (importArt == AlteTabelle)
        endung = QStringLiteral("tab");
    return QStringLiteral("Die Datei ") + mStart::PfadDateiname(pfad) + u'.' + mStart::PfadEndung(pfad, endung) + u'\n' +
           QStringLiteral("konnte nicht geöffnet werden.");
}

QString NichtInterpretiertText(const QString& pfad, const QStringList& zeilen, const QString& schluss)
{
    const int anzahl = static_cast<int>(zeilen.size());
    const QString e = mBerechnung::Mehrzahlendung(static_cast<short>(std::min(anzahl, 32767)));
    QString text = QStringLiteral("Beim Importieren der Datei '") + QFileInfo(pfad).fileName() + QStringLiteral("' konnte") + e +
                   u' ' + QString::number(anzahl) + QStringLiteral(" Zeile") + e + QStringLiteral(" nicht interpretiert werden:") + u'\n';
    for (const QString& z : Plattform::meldungenBegrenzen(zeilen))
        text += z + u'\n';
    return text + (schluss.isEmpty() ? QStringLiteral("Die übrigen Zeilen wurden importiert.") : schluss);
}

QString Meldung(const QString& pfad, const Ergebnis& ergebnis)
{
    if (!ergebnis.gelesen)
        return QStringLiteral("Die Datei '") + QFileInfo(pfad).fileName() + QStringLiteral("' konnte nicht gelesen werden.");
    if (!ergebnis.nichtInterpretiert.isEmpty())
        return NichtInterpretiertText(pfad, ergebnis.nichtInterpretiert, ergebnis.fehler);
    return ergebnis.fehler;
}

} // namespace Applikation::mImport
