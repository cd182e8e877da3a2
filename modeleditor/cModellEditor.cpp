// The element editor frame: its inputs filled from the engine for the marked element, laid out
// by the element's kind, and the action bar that writes them back, deletes, moves or converts.
#include "modeleditor/cModell.h"
#include "modeleditor/Elementfelder.h"

#include "stores/mTabellenRaum.h"
#include "engine/cObjekt.h"
#include "engine/mBerechnung.h"
#include "run/mAblaufsteuerung.h"
#include "platform/Zahlen.h"
#include "scene/mObjektraum.h"
#include "stores/mDefinitionen.h"

namespace Applikation {

namespace {

// Vektor comes before Skalar in input 5's list, so BegriffsNummer gives 1 for Vektor and 2 for
// Skalar. ElementSchreiben passes that number on minus one.
const QString Vektor = QStringLiteral("Vektor");
const QString Skalar = QStringLiteral("Skalar");
const QString Leer = QStringLiteral("<Leer>");

// Numbers go through Plattform::CStr and CDbl; surrounding blanks are trimmed before parsing.
QString zahl(double w) { return Plattform::CStr(w); }
double zahlAus(const QString& t) { return Plattform::CDbl(t.trimmed()); }

} // namespace

// --- One input as values ----------------------------------------------------------------------

void cModell::EditorEingabe::setBegriffsListe(const QString& liste)
{
    // The value last given chooses again in the new list, else its first term does: a term
    // shown only because an older list began with it is no choice of the user's.
    begriffsListe_ = liste;
}

QString cModell::EditorEingabe::Wert() const
{
    // Inputs other than type 3 return their stored text unchanged.
    if (EingabeTyp != 3)
        return wert_;
    // A chooser returns its stored value only if it exactly equals one of the ';'-separated terms.
    // Otherwise it returns the first term, or an empty string for an empty list. For example, list
    // "Tabelle;Formel" with stored "Kurve" gives "Tabelle".
    const QStringList begriffe = begriffsListe_.split(u';');
    if (begriffe.contains(wert_))
        return wert_;
    return begriffsListe_.isEmpty() ? QString() : begriffe.first();
}

// Stored text is cut to its first 1000 characters.
void cModell::EditorEingabe::setWert(const QString& wert) { wert_ = wert.left(1000); }

short cModell::EditorEingabe::BegriffsNummer() const
{
    if (begriffsListe_.isEmpty())
        return 0;
    // The result is the 1-based position of Wert() in the list, or 0 when it is absent (indexOf −1
    // plus 1). For example, "=;>;<" with "<" gives 3.
    return static_cast<short>(begriffsListe_.split(u';').indexOf(Wert()) + 1);
}

// --- Opening ------------------------------------------------------------------------------------

void cModell::ElementEditorÖffnen(const QString& Name)
{
    cBerechnung* ep = Berechnung();
    // Without an engine, or with Bearbeitungsstatus 0, no editor opens and the interaction ends.
    if (!ep || mDefinitionen::Bearbeitungsstatus == 0) {
        Interaktionszustand = 0;
        return;
    }
    cBerechnung& E = *ep;
    MarkierterName = Name;
    const short N = MarkierteNummer;
    // B leaves 120 on each side of width W, since inputs start at 120. Rows sit at T0 + k·H. With
    // W 3000, B is 2760, and a half-width input starts at 1500 with width 1380.
    const double W = EditorBreite, B = W - 240.0, H = Zeilenhöhe, T0 = H + 240.0;

    // A null title keeps the old title, and negative left or width values keep the old ones. Type
    // and top are always set.
    auto setze = [&](int i, const char* titel, int typ, double links, double oben, double breite) {
        EditorEingabe& e = Eingabe(i);
        if (titel)
            e.Titel = QString::fromUtf8(titel);
        e.EingabeTyp = typ;
        if (links >= 0.0)
            e.Links = links;
        e.Oben = oben;
        if (breite >= 0.0)
            e.Breite = breite;
    };
    // The list is set before the value, so a chooser's value is checked against the new terms.
    auto liste = [&](int i, const QString& l, const QString& wert) {
        Eingabe(i).setBegriffsListe(l);
        Eingabe(i).setWert(wert);
    };

    setze(1, "Bezeichnung", 1, -1, T0, B);
    Eingabe(1).setWert(E.NameN(N));
    setze(2, "Formelzeichen", 1, -1, T0 + H, B / 2);
    Eingabe(2).setWert(E.FormelzeichenN(N));
    setze(3, "Einheit", 2, W / 2, T0 + H, B / 2);
    Eingabe(3).setWert(E.EinheitN(N));
    setze(4, "SI-Faktor", 0, W / 2, T0 + 2 * H, B / 2);
    Eingabe(4).Intervall = 0.0;
    Eingabe(4).Multiplikator = 10.0;
    Eingabe(4).Minimum = 0.0;
    Eingabe(4).Maximum = 1e15;
    Eingabe(4).Einheit = QString();
    Eingabe(4).setWert(zahl(E.SIFaktorN(N)));
    setze(5, "Größentyp", 3, -1, T0 + 2 * H, B / 2);
    Eingabe(5).setBegriffsListe(Vektor + u';' + Skalar);
    // VektoriellN 0 shows Vektor and 1 shows Skalar; any other value leaves input 5 as it was
    // until the kind-1 block below.
    if (E.VektoriellN(N) == 0)
        Eingabe(5).setWert(Vektor);
    else if (E.VektoriellN(N) == 1)
        Eingabe(5).setWert(Skalar);
    // Input 6 keeps its previous type here; the layout for the element's kind sets it below.
    setze(6, nullptr, Eingabe(6).EingabeTyp, 120, T0 + 3 * H, B);
    Eingabe(6).setWert(E.Formeln(N));
    for (int i = 7; i <= 9; ++i) {
        setze(i, nullptr, 0, -1, T0 + 4 * H, -1);
        Eingabe(i).Einheit = QString();
        Eingabe(i).Intervall = 0.1;
    }
    setze(10, "", 2, 120, T0 + 5 * H, B / 3);
    Eingabe(10).setWert(E.ArgumentName1N(N));
    setze(11, "", 3, B / 3 + 120, T0 + 5 * H, B / 3);
    liste(11, QStringLiteral("=;>;<;>=;<=;<>"), mBerechnung::VergleichsZeichen(E.VergleichN(N)));
    setze(12, "", 2, 2 * B / 3 + 120, T0 + 5 * H, B / 3);
    Eingabe(12).setWert(E.ArgumentName2N(N));
    setze(13, "Dann", 2, 120, T0 + 6 * H, B / 2);
    Eingabe(13).setWert(E.VerweisName1N(N));
    setze(14, "Sonst", 2, W / 2, T0 + 6 * H, B / 2);
    Eingabe(14).setWert(E.VerweisName2N(N));
    setze(15, "", 3, 2 * B / 3 + 120, T0, B / 3);
    liste(15, QStringLiteral("Allgemein;Individuell"), E.IndividuellN(N));
    setze(16, "Quelle", 3, 120, T0 + 7 * H, B);
    // Variant 0 shows "Formel", and any other variant shows "Tabelle". ElementSchreiben maps these
    // back to 0 and 1 unless the variant is 2.
    liste(16, QStringLiteral("Tabelle;Formel"),
          E.ZwischengrößenVarianteN(N) == 0 ? QStringLiteral("Formel") : QStringLiteral("Tabelle"));
    setze(17, "Objekt", 3, 120, T0 + 2 * H, B);
    liste(17, mObjektraum::ListeObjekteIntern(), E.ReferenzObjektNameN(N));
    setze(18, "Datensatz", 3, W / 2, T0 + 7 * H, B / 2);
    {
        // A data set that is gone is not shown as some other one: the input says so and keeps
        // the quantity unbound.
        const QString kapitel = E.TabellenKapitelN(N);
        const QString tabellen = mTabellenRaum::ListeTabellen();
        // A set counts as missing when its name is non-empty, not Leer and not in the list. For
        // example, chapter "T2" with list "T1" stores Leer and puts "T2" into the title.
        const bool fehlt = !kapitel.isEmpty() && kapitel != Leer && !tabellen.split(u';').contains(kapitel);
        liste(18, tabellen, fehlt ? Leer : kapitel);
        if (fehlt)
            Eingabe(18).Titel = QStringLiteral("Datensatz fehlt: ") + kapitel;
    }
    setze(19, "Modell", 3, 120, T0 + 3 * H, B);
    liste(19, E.ListeModelle(QString()), E.ReferenzModellN(N));
    setze(20, "Größe", 3, 120, T0 + 4 * H, B);
    // The quantity list comes from the model stored in the engine. For a reference,
    // ElementEditorAnpassen rebuilds both lists from the chosen object.
    liste(20, E.ListeGrößen(E.ReferenzModellN(N)), E.ReferenzGrößeNameN(N));
    // Inputs 21–23 (Min) sit on row T0 + 4H and 24–26 (Max) on row T0 + 5H, column k starting at
    // grenzeLinks[k]. The first column keeps its width, and the others get B/3.
    const std::array<double, 3> grenzeLinks{120.0, B / 3 + 120, 2 * B / 3 + 120};
    for (int k = 0; k < 3; ++k) {
        for (int j : {21 + k, 24 + k}) {
            setze(j, j < 24 ? "Min" : "Max", 0, grenzeLinks[static_cast<size_t>(k)], T0 + (j < 24 ? 4 : 5) * H,
                  k == 0 ? -1 : B / 3);
            Eingabe(j).Einheit = QString();
            Eingabe(j).Multiplikator = 10.0;
            Eingabe(j).Nachkommastellen = 1;
        }
    }
    Eingabe(21).setWert(zahl(E.MinimumXN(N)));
    Eingabe(22).setWert(zahl(E.MinimumYN(N)));
    Eingabe(23).setWert(zahl(E.MinimumZN(N)));
    Eingabe(24).setWert(zahl(E.MaximumXN(N)));
    Eingabe(25).setWert(zahl(E.MaximumYN(N)));
    Eingabe(26).setWert(zahl(E.MaximumZN(N)));

    if (MarkierteArt == 1) {
        // Input 5 is set again here, so every VektoriellN other than 1 shows Vektor for a
        // quantity. Inputs 7–9 receive the start values.
        Eingabe(5).setWert(E.VektoriellN(N) == 1 ? Skalar : Vektor);
        Eingabe(7).setWert(zahl(E.StartXN(N)));
        Eingabe(8).setWert(zahl(E.StartYN(N)));
        Eingabe(9).setWert(zahl(E.StartZN(N)));
    }

    // zeigen hides all AnzahlEingaben inputs and the data-set button, then shows only the listed
    // ones. ElementEditorAnpassen may show more afterwards.
    auto zeigen = [&](std::initializer_list<int> an) {
        for (int i = 1; i <= AnzahlEingaben; ++i)
            Eingabe(i).Sichtbar = false;
        for (int i : an)
            Eingabe(i).Sichtbar = true;
        DatensatzSchalterSichtbar = false;
    };
    // tab sets each input's forward and backward neighbours for keyboard order.
    auto tab = [&](int i, short vor, short zurück) {
        Eingabe(i).TabVor = vor;
        Eingabe(i).TabZurück = zurück;
    };
    const QString alleKnöpfe = QStringLiteral("Abbrechen;Löschen;Verschieben;Umwandeln;Übernehmen");
    // GrößenTypN 0 or 2 gives the state/parameter layout, and type 1 with variant 2 gives the
    // reference layout. Other type-1 quantities get the intermediate layout, and every other type
    // gets the branch layout.
    if (MarkierteArt == 1) {
        const int typ = E.GrößenTypN(N);
        const int variante = E.ZwischengrößenVarianteN(N);
        SchalterListe = alleKnöpfe;
        if (typ == 0 || typ == 2) {
            Überschrift = typ == 0 ? QStringLiteral("Zustandsgröße") : QStringLiteral("Parameter");
            tab(1, 15, 26), tab(2, 3, 15), tab(4, 7, 5);
            zeigen({1, 2, 3, 4, 5, 7, 8, 9, 15, 21, 24});
            for (int i = 7; i <= 9; ++i)
                Eingabe(i).Oben = T0 + 3 * H;
            Eingabe(1).Breite = 2 * B / 3;
            SchalterOben = T0 + 6 * H + 120;
        } else if (typ == 1 && variante == 2) {
            Überschrift = QStringLiteral("Referenz");
            tab(1, 15, 20), tab(15, 2, 1), tab(2, 17, 15), tab(17, 19, 2);
            zeigen({1, 2, 3, 4, 5, 6, 15, 16});
            Eingabe(6).Oben = T0 + 4 * H;
            Eingabe(16).Oben = T0 + 3 * H;
            Eingabe(1).Breite = 2 * B / 3;
            SchalterOben = T0 + 5 * H + 120;
        } else if (typ == 1) {
            Überschrift = QStringLiteral("Zwischengröße");
            zeigen({1, 2, 3, 4, 5, 6, 16});
            Eingabe(6).Oben = T0 + 4 * H;
            Eingabe(16).Oben = T0 + 3 * H;
            // Variant 1 turns input 6 into a chooser holding TabellenGrößeN; other variants show
            // the formula as text.
            if (variante == 1) {
                tab(1, 2, 18), tab(2, 3, 1), tab(4, 16, 5), tab(6, 18, 16);
                Eingabe(6).EingabeTyp = 3;
                Eingabe(6).setWert(E.TabellenGrößeN(N));
            } else {
                tab(1, 2, 6), tab(2, 3, 1), tab(4, 16, 5), tab(6, 1, 16);
                Eingabe(6).EingabeTyp = 2;
                Eingabe(6).setWert(E.Formeln(N));
            }
            SchalterOben = T0 + 5 * H + 120;
        } else {
            Überschrift = QStringLiteral("Verzweigung");
            tab(1, 2, 14), tab(2, 3, 1), tab(4, 10, 5);
            zeigen({1, 2, 3, 4, 5, 10, 11, 12, 13, 14});
            for (int i = 10; i <= 12; ++i)
                Eingabe(i).Oben = T0 + 3 * H;
            Eingabe(13).Oben = Eingabe(14).Oben = T0 + 4 * H;
            SchalterOben = T0 + 5 * H + 120;
        }
    } else if (MarkierteArt == 2) {
        Überschrift = QStringLiteral("Änderungsrate");
        SchalterListe = QStringLiteral("Abbrechen;Löschen;Verschieben;Übernehmen");
        zeigen({6});
        Eingabe(6).Oben = T0;
        Eingabe(6).Titel = QStringLiteral("Formel");
        Eingabe(6).EingabeTyp = 2;
        Eingabe(6).setWert(E.ÄnderungsRateN(N));
        SchalterOben = T0 + H + 120;
    } else if (MarkierteArt == 3) {
        Überschrift = QStringLiteral("Zuordnung");
        SchalterListe = QStringLiteral("Abbrechen;Löschen");
        zeigen({});
        SchalterOben = T0;
    }
    // Adjustment runs before the height is computed, because the reference case sets SchalterOben
    // again.
    if (MarkierteArt == 1)
        ElementEditorAnpassen();
    // For example, SchalterOben 2000 and Zeilenhöhe 300 give a height of 2420.
    EditorHöhe = SchalterOben + Zeilenhöhe + 120.0;
    EditorSichtbar = true;
    EditorZeigen();
}

// The choices this depends on are read from the current input values (5, 16, 17), not from the
// engine. The result therefore follows what the inputs show now.
void cModell::ElementEditorAnpassen()
{
    cBerechnung* ep = Berechnung();
    if (!ep)
        return;
    cBerechnung& E = *ep;
    const short N = MarkierteNummer;
    const double W = EditorBreite, B = W - 240.0, H = Zeilenhöhe, T0 = H + 240.0;
    auto tab = [&](int i, short vor, short zurück) {
        Eingabe(i).TabVor = vor;
        Eingabe(i).TabZurück = zurück;
    };
    auto sichtbar = [&](std::initializer_list<int> ein, bool an) {
        for (int i : ein)
            Eingabe(i).Sichtbar = an;
    };
    const int typ = E.GrößenTypN(N);
    if (typ == 1) {
        if (E.ZwischengrößenVarianteN(N) == 2) {
            Eingabe(2).Breite = B;
            sichtbar({3, 4, 5, 6, 16}, false);
            DatensatzSchalterSichtbar = false;
            sichtbar({17, 19, 20}, true);
            // Lists 19 and 20 come from the object named in input 17 when its number lies within
            // 1..AnzahlObjekte, otherwise from this element's own engine. List 20 uses input 19's
            // value, so 19 is filled first.
            const int n = mObjektraum::ObjektNummerErmitteln(Eingabe(17).Wert());
            const cBerechnung& R = n >= 1 && n <= mObjektraum::AnzahlObjekte() ? mObjektraum::Objekt(n)->Berechnung : E;
            Eingabe(19).setBegriffsListe(R.ListeModelle(QString()));
            Eingabe(20).setBegriffsListe(R.ListeGrößen(Eingabe(19).Wert()));
            SchalterOben = T0 + 5 * H + 120;
        } else if (Eingabe(16).Wert() == QStringLiteral("Formel")) {
            tab(6, 1, 16), tab(16, 6, 4);
            EditorEingabe& f = Eingabe(6);
            f.Oben = T0 + 4 * H, f.Links = 120, f.Breite = B, f.Titel = QStringLiteral("Formel"), f.EingabeTyp = 2;
            f.Sichtbar = true;
            EditorEingabe& q = Eingabe(16);
            q.Oben = T0 + 3 * H, q.Links = 120, q.Breite = B, q.Sichtbar = true;
            sichtbar({17, 18}, false);
            DatensatzSchalterSichtbar = false;
        } else {
            // The table source puts input 6 as "Eingang", a chooser over ListeNamen(−1, −1), on
            // the right half. The data-set chooser 18 and its button are shown below it.
            tab(1, 2, 18), tab(6, 18, 16), tab(16, 6, 4), tab(18, 1, 6);
            EditorEingabe& f = Eingabe(6);
            f.Oben = T0 + 3 * H, f.Links = W / 2, f.Breite = B / 2, f.Titel = QStringLiteral("Eingang");
            f.EingabeTyp = 3;
            f.setBegriffsListe(E.ListeNamen(-1, -1));
            f.Sichtbar = true;
            EditorEingabe& q = Eingabe(16);
            q.Oben = T0 + 3 * H, q.Links = 120, q.Breite = B / 2, q.Sichtbar = true;
            Eingabe(17).Sichtbar = false;
            EditorEingabe& d = Eingabe(18);
            d.Oben = T0 + 4 * H, d.Links = 120, d.Breite = 2 * B / 3, d.Sichtbar = true;
            DatensatzSchalterSichtbar = true;
        }
    } else if (typ == 0 || typ == 2) {
        // For a vector, 7–9 become X, Y and Z in thirds: with B 2760 they start at 120, 1040 and
        // 1960, each 920 wide. For a scalar, only input 7 "Wert" and the first Min/Max inputs are
        // shown, each full width.
        if (Eingabe(5).Wert() == Vektor) {
            tab(1, 15, 26), tab(7, 8, 4), tab(21, 22, 9), tab(24, 25, 23);
            const char* titel[] = {"X", "Y", "Z"};
            for (int k = 0; k < 3; ++k) {
                EditorEingabe& e = Eingabe(7 + k);
                e.Titel = QString::fromUtf8(titel[k]);
                e.Links = 120 + k * B / 3;
                e.Breite = B / 3;
            }
            Eingabe(21).Breite = Eingabe(24).Breite = B / 3;
            sichtbar({7, 8, 9, 22, 23, 25, 26}, true);
        } else {
            tab(1, 15, 24), tab(7, 21, 4), tab(21, 24, 7), tab(24, 1, 21);
            EditorEingabe& e = Eingabe(7);
            e.Titel = QStringLiteral("Wert"), e.Links = 120, e.Breite = B, e.Sichtbar = true;
            Eingabe(21).Breite = Eingabe(24).Breite = B;
            sichtbar({8, 9, 22, 23, 25, 26}, false);
        }
    }
    EditorZeigen();
}

// --- The action bar -----------------------------------------------------------------------------

void cModell::ElementSchreiben()
{
    // The name is written first. FormelzeichenBisStartwerte receives input 5's number minus one: 0
    // for Vektor, 1 for Skalar.
    cBerechnung& E = *Berechnung();
    const short N = MarkierteNummer;
    auto w = [this](int i) { return Eingabe(i).Wert(); };
    auto z = [this](int i) { return zahlAus(Eingabe(i).Wert()); };
    if (MarkierteArt == 1) {
        E.setNameN(N, w(1));
        Elementfelder::FormelzeichenBisStartwerte(E, N, Eingabe(5).BegriffsNummer() - 1, w, z);
        // Start values are written only while the model time is 0, or for a parameter (type 2).
        if (mAblaufsteuerung::ModellZeit == 0.0 || E.GrößenTypN(N) == 2) {
            E.setXN(N, z(7));
            E.setYN(N, z(8));
            E.setZN(N, z(9));
        }
        Elementfelder::Verzweigung(E, N, w);
        E.setIndividuellN(N, w(15));
        if (E.ZwischengrößenVarianteN(N) != 2)
            E.setZwischengrößenVarianteN(N, w(16) == QStringLiteral("Tabelle") ? 1 : 0);
        E.setReferenzObjektNameN(N, w(17));
        E.setTabellenKapitelN(N, w(18));
        // A rename is found by comparing the name now stored with MarkierterName from opening.
        // Assignments are then moved from the old name to the new one; an empty MarkierterName
        // skips this.
        const QString neu = E.NameN(N);
        if (neu != MarkierterName && !MarkierterName.isEmpty())
            E.ZuordnungenAktualisieren(MarkierterName, neu);
        E.setReferenzModellN(N, w(19));
        E.setReferenzGrößeNameN(N, w(20));
        E.setMinimumXN(N, z(21));
        E.setMinimumYN(N, z(22));
        E.setMinimumZN(N, z(23));
        E.setMaximumXN(N, z(24));
        E.setMaximumYN(N, z(25));
        E.setMaximumZN(N, z(26));
    } else if (MarkierteArt == 2) {
        // The change symbol is rebuilt from "d" plus the target quantity's symbol through
        // EindeutigMachen, which also receives the current symbol. A target "x" gives the base
        // "dx".
        const short ziel = E.ÄnderungsZielgrößeN(N);
        const QString s = E.FormelzeichenN(ziel);
        E.setÄnderungsFormelzeichenN(
            N, E.EindeutigMachen(QStringLiteral("d") + s, false, true, E.ÄnderungsFormelzeichenN(N)));
        E.setÄnderungsRateN(N, w(6));
        const QString neu = E.ÄnderungsNameN(N);
        if (neu != MarkierterName && !MarkierterName.isEmpty())
            E.ZuordnungenAktualisieren(MarkierterName, neu);
    }
}

void cModell::EditorSchalterGewählt(const QString& Beschriftung)
{
    EingabeÜbernehmen();
    // Buttons act only when ObOK holds and an interaction is open.
    if (!ObOK() || Interaktionszustand == 0)
        return;
    // The inputs belong to the marked element only while the frame is shown: with the frame
    // hidden nothing is written, deleted or moved.
    if (!EditorSichtbar)
        return;
    cBerechnung& E = *Berechnung();
    const short N = MarkierteNummer;
    auto schließen = [this] {
        EditorSichtbar = false;
        EditorZeigen();
    };
    // Cancel ends the interaction before closing and then writes the model back without taking
    // over any input.
    if (Beschriftung == QStringLiteral("Abbrechen")) {
        Interaktionszustand = 0;
        schließen();
        ModellZurückschreiben();
    } else if (Beschriftung == QStringLiteral("Löschen")) {
        // Deletion picks the engine call by marked kind; with kind 0 nothing is deleted, but the
        // frame still closes.
        if (MarkierteArt == 1)
            E.LöscheGröße(N);
        else if (MarkierteArt == 2)
            E.LöscheÄnderung(N);
        else if (MarkierteArt == 3)
            E.LöscheZuordnung(N);
        schließen();
        Interaktionszustand = 0;
        ModellZurückschreiben();
    } else if (Beschriftung == QStringLiteral("Übernehmen") || Beschriftung == QStringLiteral("Verschieben")
               || Beschriftung == QStringLiteral("Umwandeln")) {
        // All three write buttons write the element, close the frame and write the model back.
        // Only "Übernehmen" ends the interaction; the other two open a chooser and set state 100.
        ElementSchreiben();
        schließen();
        ModellZurückschreiben();
        if (Beschriftung == QStringLiteral("Übernehmen")) {
            Interaktionszustand = 0;
            Neuzeichnen();
        } else if (Beschriftung == QStringLiteral("Verschieben")) {
            Neuzeichnen();
            KurzeingabeEingabe.EingabeTyp = 3;
            // The engine is fetched again after the write-back; without one, the move chooser gets
            // an empty list and an empty proposed model.
            cBerechnung* jetzt = Berechnung();
            KurzeingabeEingabe.setBegriffsListe(jetzt ? jetzt->ListeModelle(QString()) : QString());
            KurzeingabeÖffnen(QStringLiteral("Element in Teilmodell verschieben"), QStringLiteral("Modellname"),
                              jetzt ? jetzt->AktuellesTeilModell() : QString());
            Interaktionszustand = 100;
        } else {
            Neuzeichnen();
            KurzeingabeEingabe.EingabeTyp = 3;
            // Conversion offers the five kinds as a chooser and opens it with an empty proposed
            // value.
            KurzeingabeEingabe.setBegriffsListe(
                QStringLiteral("Zustandsgröße;Parameter;Zwischengröße;Verzweigung;Referenz"));
            KurzeingabeÖffnen(QStringLiteral("Größe umwandeln"), QStringLiteral("Größenanrt"), QString());
            Interaktionszustand = 100;
        }
    }
}

} // namespace Applikation
