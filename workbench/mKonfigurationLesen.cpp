// Opening a configuration: reading the file, the line interpreter and its state, progress and
// the list of uninterpreted lines.
#include "workbench/mKonfiguration.h"
#include "stores/mDefinitionen.h"
#include "workbench/mKonfigurationFormat.h"

#include "platform/Textdatei.h"
#include "platform/Texte.h"
#include "platform/Zahlen.h"

#include <QAnyStringView>
#include <QDir>


namespace Applikation::mKonfiguration {

namespace {

const QString artElement = QStringLiteral("Element");
const QString artObjekt = QStringLiteral("Objekt");
const QString artModell = QStringLiteral("Modell");
const QString artZeichnung = QStringLiteral("Zeichnung");
const QString artTabelle = QStringLiteral("Tabelle");

bool nimmt(short importArt, ImportArt art)
{
    return importArt == GanzeDatei || importArt == art;
}

bool schlüsselPrüfen(QAnyStringView schlüssel)
{
    if (QAnyStringView::compare(schlüssel, zustand.ZeilenSchlüssel, Qt::CaseInsensitive) != 0)
        return false;
    zustand.ZeileVerwendet = true;
    return true;
}

void allgemeinLesen(KonfigurationsZiel& ziel)
{
    for (const AllgemeinerSchlüssel& zeile : allgemeineSchlüssel()) {
        if (!schlüsselPrüfen(QUtf8StringView(zeile.schlüssel)))
            continue;
        switch (zeile.form) {
        case Form::Zahl:
            if (const auto zahl = alsZahl(zustand.ZeilenWert, &zustand.ZahlZuGroß))
                ziel.allgemeinSetzen(zeile.feld, *zahl);
            break;
        case Form::Ganzzahl:
            // A font of no size cannot be drawn, and the model view scales by it: the default stands.
            if (const auto zahl = alsGanzzahl(zustand.ZeilenWert, &zustand.ZahlZuGroß);
                zahl && (zeile.feld != Allgemein::Schriftgröße || *zahl > 0))
                ziel.allgemeinSetzen(zeile.feld, QVariant::fromValue(*zahl));
            break;
        case Form::Text:
            ziel.allgemeinSetzen(zeile.feld, zustand.ZeilenWert);
            break;
        }
    }
}

void elementLesen(KonfigurationsZiel& ziel)
{
    static constexpr const char* kanten[] = {"Oben", "Unten", "Links", "Rechts"};
    if (zustand.VariantenName.isEmpty()) {
        for (int k = 0; k < 4; ++k)
            if (schlüsselPrüfen(QLatin1StringView(kanten[k])))
                if (const auto zahl = alsZahl(zustand.ZeilenWert, &zustand.ZahlZuGroß))
                    ziel.elementKanteSetzen(static_cast<Kante>(k), *zahl);
    } else {
        // A variant keeps its visibility as a 16-bit integer.
        static constexpr struct {
            const char* schlüssel;
            Ganzzahltyp typ;
        } variantenSchlüssel[] = {{"Oben", Ganzzahltyp::Keiner}, {"Unten", Ganzzahltyp::Keiner},
                                  {"Links", Ganzzahltyp::Keiner}, {"Rechts", Ganzzahltyp::Keiner},
                                  {"Sichtbar", Ganzzahltyp::Int16}};
        for (const auto& [schlüssel, typ] : variantenSchlüssel)
            if (schlüsselPrüfen(QLatin1StringView(schlüssel)))
                if (const auto zahl = alsZahl(zustand.ZeilenWert, &zustand.ZahlZuGroß, typ))
                    ziel.variantenWertZuweisen(zustand.VariantenName, zustand.ZeilenSchlüssel,
                                               *zahl);
    }
    if (elementSchlüsselLesen(ziel, zustand.EintragsName, zustand.ZeilenSchlüssel,
                              zustand.ZeilenWert, zustand.Element, &zustand.ZahlZuGroß))
        zustand.ZeileVerwendet = true;
}

// Sets the fields of a scene record row from the parts that are present. art tells the field's
// form: 0 text, 1 16-bit integer, 2 number.
template <typename Feld, typename Setzen, typename Art>
void szenenZeileLesen(std::span<const SzenenSchlüssel> tabelle, Setzen setzen, Art formVon)
{
    const SzenenSchlüssel* zeile = szenenSchlüsselSuchen(tabelle, zustand.ZeilenSchlüssel);
    if (!zeile)
        return;
    zustand.ZeileVerwendet = true;
    const QStringList t = teile(zustand.ZeilenWert);
    for (int i = 0; i < zeile->anzahl && i < t.size(); ++i) {
        const Feld feld = static_cast<Feld>(zeile->erstesFeld + i);
        switch (formVon(feld)) {
        case 0:
            setzen(feld, QVariant(t[i]));
            break;
        case 1:
            if (const auto zahl = alsGanzzahl(t[i], &zustand.ZahlZuGroß))
                setzen(feld, QVariant::fromValue(*zahl));
            break;
        default:
            if (const auto zahl = alsZahl(t[i], &zustand.ZahlZuGroß))
                setzen(feld, QVariant(*zahl));
            break;
        }
    }
}

void individuellenWertLesen(KonfigurationsZiel& ziel)
{
    zustand.ZeileVerwendet = true;
    const QString& s = zustand.ZeilenSchlüssel;
    const QStringList t = teile(zustand.ZeilenWert);
    if (t.size() < 6)
        return;
    IndividuellerWert wert;
    wert.größe = s.mid(1, s.size() - 2);
    bool* zuGroß = &zustand.ZahlZuGroß;
    const auto x = alsZahl(t[0], zuGroß), y = alsZahl(t[1], zuGroß), z = alsZahl(t[2], zuGroß);
    if (!x || !y || !z)
        return;
    wert.x = *x;
    wert.y = *y;
    wert.z = *z;
    wert.referenzObjekt = t[3];
    wert.referenzModell = t[4];
    wert.referenzGröße = t[5];
    ziel.dateiWertZuweisen(wert);
}

void szeneLesen(KonfigurationsZiel& ziel, short importArt)
{
    const QString& name = zustand.EintragsName;
    const QString& s = zustand.ZeilenSchlüssel;
    if (name == artObjekt && nimmt(importArt, Objekte)) {
        if (s.size() >= 2 && s.startsWith(QLatin1Char('<')) && s.endsWith(QLatin1Char('>'))) {
            individuellenWertLesen(ziel);
            return;
        }
        szenenZeileLesen<ObjektFeld>(
            objektSchlüssel(), [&](ObjektFeld f, const QVariant& v) { ziel.objektSetzen(f, v); },
            [](ObjektFeld f) { return f >= ObjektFeld::FarbeRot ? 1 : 0; });
    } else if ((name == QLatin1String("Lichtquelle") || name == QLatin1String("LichtQuelle")) &&
               nimmt(importArt, Lichtquellen)) {
        szenenZeileLesen<LichtFeld>(
            lichtSchlüssel(),
            [&](LichtFeld f, const QVariant& v) { ziel.lichtSetzen(f, v.toDouble()); },
            [](LichtFeld) { return 2; });
    } else if (name == QLatin1String("Kamera") && nimmt(importArt, Kameras)) {
        szenenZeileLesen<KameraFeld>(
            kameraSchlüssel(), [&](KameraFeld f, const QVariant& v) { ziel.kameraSetzen(f, v); },
            [](KameraFeld f) {
                const bool text = f == KameraFeld::PositionsModus ||
                                  f == KameraFeld::RichtungsModus ||
                                  f == KameraFeld::BezugsObjekt;
                return text ? 0 : 2;
            });
    }
}

short eintragLesen(KonfigurationsZiel& ziel, ZeilenArt art, const QString& zeile,
                   short importArt)
{
    const std::optional<QString> name = eintragsName(zeile);
    if (!name)
        return 0;
    zustand.VariantenName.clear();
    zustand.EintragsName = *name;
    zustand.ZeilenBewahren = false;
    switch (art) {
    case ZeilenArt::Benutzerelement:
    case ZeilenArt::Standardelement:
        zustand.EintragsArt = artElement;
        zustand.Element = ElementLeseZustand{};
        zustand.ElementGültig = false;
        if (nimmt(importArt, Anordnungen)) {
            const int bereich = art == ZeilenArt::Benutzerelement ? 0 : 1;
            zustand.ElementGültig = ziel.elementErzeugen(*name, bereich);
            zustand.ZeilenBewahren = !zustand.ElementGültig;
            if (!zustand.ElementGültig) {
                // The record line too is given back as it stood, a malformed one included.
                ziel.elementZeileBewahren(zeile);
                return 0;
            }
        }
        return -1;
    case ZeilenArt::Szene:
        zustand.EintragsArt = artObjekt;
        if (*name == artObjekt && nimmt(importArt, Objekte))
            ziel.objektAnlegen(artObjekt);
        else if ((*name == QLatin1String("Lichtquelle") || *name == QLatin1String("LichtQuelle")) &&
                 nimmt(importArt, Lichtquellen))
            ziel.objektAnlegen(QStringLiteral("Lichtquelle"));
        else if (*name == QLatin1String("Kamera") && nimmt(importArt, Kameras))
            ziel.objektAnlegen(QStringLiteral("Kamera"));
        return -1;
    case ZeilenArt::Modell:
        zustand.EintragsArt = artModell;
        if (ziel.modellVorhanden(*name))
            zustand.EintragsName = ziel.freierModellName(*name);
        return -1;
    case ZeilenArt::Zeichnung:
        zustand.EintragsArt = artZeichnung;
        if (ziel.zeichnungVorhanden(*name))
            zustand.EintragsName = ziel.freierZeichnungsName(*name);
        return -1;
    case ZeilenArt::Tabelle:
        zustand.EintragsArt = artTabelle;
        return -1;
    default:
        return 0;
    }
}

// The record a key line of the current entry belongs to.
std::optional<Abschnitt> abschnittDerZeile()
{
    const QString& art = zustand.EintragsArt;
    const QString& name = zustand.EintragsName;
    if (art.isEmpty())
        return Abschnitt::Allgemein;
    if (art == artElement)
        return Abschnitt::Element;
    if (art != artObjekt)
        return std::nullopt;
    if (name == artObjekt)
        return Abschnitt::Objekt;
    if (name == QLatin1String("Lichtquelle") || name == QLatin1String("LichtQuelle"))
        return Abschnitt::Lichtquelle;
    if (name == QLatin1String("Kamera"))
        return Abschnitt::Kamera;
    return std::nullopt;
}

} // namespace

void zurücksetzen() { zustand = Zustand{}; }

void EintragZurücksetzen()
{
    zustand.EintragsArt.clear();
    zustand.EintragsName.clear();
    zustand.VariantenName.clear();
    zustand.ElementGültig = false;
    zustand.ZeilenBewahren = false;
    zustand.Element = ElementLeseZustand{};
}

QString KonfigurationsPfad()
{
    const QString ordner = Plattform::pfadNormal(mDefinitionen::AktuellerOrdner);
    if (ordner.isEmpty())
        return mDefinitionen::AktuelleDatei;
    return QDir(ordner).filePath(mDefinitionen::AktuelleDatei);
}

bool SchlüsselPrüfen(const QString& schlüssel)
{
    return schlüsselPrüfen(QAnyStringView(schlüssel.trimmed()));
}

void FehlerMerken(const QString& text)
{
    zustand.FehlerListe.append(text);
    ++zustand.FehlerAnzahl;
}

QString FehlerErgebnis()
{
    QString text;
    for (const QString& eintrag : zustand.FehlerListe) {
        text += eintrag;
        text += QLatin1Char('\n');
    }
    return text;
}

void FortschrittAnzeigen(KonfigurationsZiel& ziel, short phase, double prozent)
{
    if (phase != 1 && phase != 2)
        return;
    const int v = static_cast<int>(Plattform::rundeGerade(prozent / 2 + (phase == 2 ? 50 : 0)));
    if (v == zustand.LetzterFortschritt)
        return;
    zustand.LetzterFortschritt = v;
    const QString zahl = QString::number(v);
    ziel.beschriftungSetzen(ziel.fensterTitel() + QStringLiteral(" (Datei wird geöffnet - ") +
                            zahl + QStringLiteral("%)"));
    ziel.startMeldung(mDefinitionen::AktuelleDatei + QStringLiteral(" wird geöffnet (") + zahl +
                          QStringLiteral("%)..."),
                      v);
}

short KonfigurationsZeileInterpretieren(KonfigurationsZiel& ziel, const QString& zeile,
                                        short importArt)
{
    zustand.ZeileVerwendet = false;
    zustand.ZahlZuGroß = false;
    const ZeilenArt art = zeilenArt(zeile);
    switch (art) {
    case ZeilenArt::Leer:
        return -1;
    case ZeilenArt::Kommentar:
        if (nimmt(importArt, Zeichnungen) && zustand.EintragsArt == artZeichnung &&
            !zustand.EintragsName.isEmpty() && zeile != QLatin1String("'MODELLE") &&
            zeile != QLatin1String("'TABELLEN"))
            ziel.zeichnungsZeileHinzufügen(zustand.EintragsName, zeile, QStringLiteral("@"));
        return -1;
    case ZeilenArt::Variante:
        if (zustand.EintragsArt != artElement)
            return 0;
        zustand.VariantenName = zeile.mid(1);
        if (zustand.ZeilenBewahren)
            ziel.elementZeileBewahren(zeile);
        return -1;
    case ZeilenArt::Schlüssel:
        break;
    default:
        return eintragLesen(ziel, art, zeile, importArt);
    }

    // A line without "=" is no key line: it sets nothing and is reported.
    const std::optional<SchlüsselWert> sw = schlüsselZeile(zeile);
    if (!sw) {
        if (zustand.EintragsArt == artElement && zustand.ZeilenBewahren &&
            !zeile.trimmed().isEmpty())
            ziel.elementZeileBewahren(zeile);
        return 0;
    }
    zustand.ZeilenSchlüssel = sw->schlüssel;
    zustand.ZeilenWert = sw->wert;

    const QString& e = zustand.EintragsArt;
    if (e.isEmpty()) {
        if (importArt == GanzeDatei)
            allgemeinLesen(ziel);
    } else if (e == artModell) {
        if (nimmt(importArt, Modelle)) {
            // A line the full store refuses is reported rather than lost silently.
            zustand.ZeileVerwendet =
                ziel.modellZeileHinzufügen(zustand.EintragsName, sw->schlüssel, sw->wert);
        }
    } else if (e == artZeichnung) {
        if (nimmt(importArt, Zeichnungen)) {
            ziel.zeichnungsZeileHinzufügen(zustand.EintragsName, sw->schlüssel, sw->wert);
            zustand.ZeileVerwendet = true;
        }
    } else if (e == artTabelle) {
        if (nimmt(importArt, Tabellen)) {
            zustand.ZeileVerwendet =
                ziel.tabellenZeileHinzufügen(zustand.EintragsName, sw->schlüssel, sw->wert);
        }
    } else if (e == artElement) {
        // Keys after a record whose element could not be created would otherwise land on the
        // element created before it.
        if (nimmt(importArt, Anordnungen) && zustand.ElementGültig)
            elementLesen(ziel);
        else if (zustand.ZeilenBewahren)
            // Not interpreted, and reported so; but a later save gives the line back, so
            // that a file made for a fuller version keeps its settings.
            ziel.elementZeileBewahren(zeile);
    } else if (e == artObjekt) {
        szeneLesen(ziel, importArt);
    }
    if (zustand.ZahlZuGroß) {
        // A number beyond its field (too large for a double, or outside an integer field's
        // range) sets nothing, as a text that is no number; but the save would put the field's
        // value in place of what the user wrote. The line is
        // reported and its record keeps it as written.
        if (const std::optional<Abschnitt> abschnitt = abschnittDerZeile())
            ziel.zeileBehalten(*abschnitt, zustand.VariantenName, zeile);
        return 0;
    }
    return zustand.ZeileVerwendet ? -1 : 0;
}

QString KonfigurationsDateiÖffnen(KonfigurationsZiel& ziel)
{
    const QString titel = ziel.fensterTitel();
    ziel.beschriftungSetzen(titel + QStringLiteral(" (Datei wird geöffnet)"));
    ziel.allesZurücksetzen();

    EintragZurücksetzen();
    zustand.ZeilenAnzahl = 0;
    zustand.FehlerAnzahl = 0;
    zustand.FehlerListe.clear();
    zustand.LetzterFortschritt = -1;

    QStringList zeilen;
    zustand.Lesefehler = Plattform::Textdatei::lesen(KonfigurationsPfad(), zeilen);
    if (!zustand.Lesefehler.isEmpty()) {
        ziel.beschriftungSetzen(titel);
        ziel.fensterAktivieren(true);
        return QStringLiteral("-1");
    }
    // Counted in an int: a long file is read whole, not refused.
    zustand.ZeilenAnzahl = static_cast<int>(zeilen.size());
    if (zustand.ZeilenAnzahl == 0) {
        ziel.beschriftungSetzen(titel);
        return QStringLiteral("0");
    }

    const QString anzahl = QString::number(zustand.ZeilenAnzahl);
    for (int i = 1; i <= zustand.ZeilenAnzahl; ++i) {
        FortschrittAnzeigen(ziel, 1, 100.0 * i / zustand.ZeilenAnzahl);
        const QString& zeile = zeilen[i - 1];
        if (KonfigurationsZeileInterpretieren(ziel, zeile, GanzeDatei) == 0)
            FehlerMerken(QLatin1Char('(') + QString::number(i) + QLatin1Char('/') + anzahl +
                         QStringLiteral(") ") + zeile);
    }

    FortschrittAnzeigen(ziel, 2, 0);
    ziel.fensterAktivieren(false);
    ziel.alleModelleNeuEinlesen();
    ziel.alleDateiWerteAnwenden();
    FortschrittAnzeigen(ziel, 2, 20);
    ziel.alleModelleNeuEinlesen();
    FortschrittAnzeigen(ziel, 2, 25);
    ziel.alleDateiWerteAnwenden();
    FortschrittAnzeigen(ziel, 2, 28);
    ziel.alleReferenzenBestücken();
    FortschrittAnzeigen(ziel, 2, 30);
    ziel.zeichnungenAktualisieren();
    FortschrittAnzeigen(ziel, 2, 40);
    ziel.menüsAktualisieren();
    FortschrittAnzeigen(ziel, 2, 60);
    ziel.elementeAnordnen();
    FortschrittAnzeigen(ziel, 2, 80);
    ziel.elementeAktualisieren();
    FortschrittAnzeigen(ziel, 2, 90);
    ziel.zeitInitialisieren();
    FortschrittAnzeigen(ziel, 2, 100);

    ziel.beschriftungSetzen(titel);
    ziel.fensterAktivieren(true);
    return QString::number(zustand.FehlerAnzahl);
}

} // namespace Applikation::mKonfiguration
