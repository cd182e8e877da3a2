// New model elements placed with the pointer, their preview, and the write-back that ends every
// edit of the model.
#include "modeleditor/cModell.h"

#include "engine/cObjekt.h"
#include "modeleditor/mGrafikraumModellansicht.h"
#include "run/mAblaufsteuerung.h"
#include "run/mModellraumAktualisieren.h"
#include "stores/mModellraum.h"

#include <array>

namespace Applikation {

namespace {

// Pairs a button caption with the interaction state it starts.
struct Elementknopf {
    const char* beschriftung;
    short zustand;
};

// States 8 to 12 are created at once by NeuesElementAnlegen. States 13 and 14 only set the state.
constexpr std::array<Elementknopf, 7> elementknöpfe{{
    {"Referenz", 8},
    {"Verzweigung", 9},
    {"Parameter", 10},
    {"Zustand", 11},
    {"Zwischengröße", 12},
    {"Änderungsrate", 13},
    {"Zuordnung", 14},
}};

// The kind text the engine creates for states 8-12.
QString elementartText(short zustand)
{
    // A linear search. States not in the list give an empty text.
    for (const auto& k : elementknöpfe)
        if (k.zustand == zustand)
            return QString::fromUtf8(k.beschriftung);
    return QString();
}

} // namespace

void cModell::ElementArtWählen(const QString& Beschriftung)
{
    EingabeÜbernehmen();
    // A new element can only be started from the rest state 0.
    if (Interaktionszustand != 0)
        return;
    // A caption not in the list leaves the state at 0, so NeuesElementAnlegen does nothing.
    for (const auto& k : elementknöpfe)
        if (Beschriftung == QString::fromUtf8(k.beschriftung))
            Interaktionszustand = k.zustand;
    NeuesElementAnlegen();
}

void cModell::NeuesElementAnlegen()
{
    const short S = Interaktionszustand;
    // Rates and assignments are not created here. Their state only drives the preview.
    if (S < 8 || S > 12)
        return;
    cBerechnung* E = Berechnung();
    if (!E)
        return;
    if (const std::optional<short> n = E->NeuesElement(elementartText(S))) {
        // The new element becomes the marked one, of kind 1 as quantities are marked.
        MarkierteNummer = *n;
        MarkierteArt = 1;
    }
}

void cModell::NeuesElementFühren(double x, double y)
{
    cBerechnung* E = Berechnung();
    if (!E)
        return;
    const short S = Interaktionszustand;
    if (S >= 8 && S <= 12) {
        const QString T = E->AktuellesTeilModell();
        const double z = Zeichengröße();
        // Turns pointer position into model units by subtracting the partial model's origin and
        // dividing by the drawing size. With x = 250, NullX = 50 and z = 20, the symbol goes to
        // 10.
        E->setSymbolXN(MarkierteNummer, (x - E->NullX(T)) / z);
        E->setSymbolYN(MarkierteNummer, (y - E->NullY(T)) / z);
    } else if (S >= 13 && S <= 18) {
        // For states 13 to 18 only the point is kept, for the preview.
        MerkpunktX = x;
        MerkpunktY = y;
    }
    Neuzeichnen();
}

void cModell::VorschauZeichnen()
{
    const short S = Interaktionszustand;
    if (!temp_ || S < 13 || S > 18)
        return;
    Plattform::Zeichenfläche& f = *temp_;
    const double z = Zeichengröße();
    // A short assignment starts at the pointer, offset by half a drawing size in each axis.
    if (S == 14 || S == 17) {
        mGrafikraum::ZuordnungZeichnen(f, MerkpunktX, MerkpunktY, MerkpunktX + z / 2.0, MerkpunktY - z / 2.0,
                                       z / 10.0, 0, QString(), 0.5, 0.5);
    } else if (S == 15 || S == 18) {
        // An assignment is drawn from the remembered start to the pointer.
        mGrafikraum::ZuordnungZeichnen(f, StartPunktX, StartPunktY, MerkpunktX, MerkpunktY, z / 10.0, 0, QString(),
                                       0.5, 0.5);
    } else {
        // The rate does not exist yet: its flow shows the symbol the new rate will be given.
        mGrafikraum::ÄnderungZeichnen(f, MerkpunktX - 2.0 * z, MerkpunktY, MerkpunktX, MerkpunktY, z / 10.0,
                                      z / 4.0, QStringLiteral("d"), 0, QString());
    }
}

void cModell::NeueÄnderungAnlegen()
{
    cBerechnung* E = Berechnung();
    if (!E) {
        Interaktionszustand = 0;
        return;
    }
    const short q = MarkierteNummer;
    // Only a marked quantity of type 0 can get a rate. In every other case the action ends in the
    // rest state.
    if (MarkierteArt != 1 || E->GrößenTypN(q) != 0) {
        Interaktionszustand = 0;
        return;
    }
    const std::optional<short> neu = E->NeuesElement(QStringLiteral("Änderung"));
    if (!neu) {
        Interaktionszustand = 0;
        return;
    }
    const short r = *neu;
    NeueNummer = r;
    const double z = Zeichengröße();
    E->setÄnderungsZielgrößeN(r, q);
    E->setÄnderungsZielNameN(r, E->NameN(q));
    // The rate's symbol sits two drawing sizes left of its target, where the preview showed its
    // flow.
    E->setÄnderungsSymbolXN(r, E->SymbolXN(q) - 2.0 * z);
    E->setÄnderungsSymbolYN(r, E->SymbolYN(q));
    // The redraw runs in state 0. State 3 is set afterwards only for the element editor that opens
    // for the new rate.
    Interaktionszustand = 0;
    MarkierteArt = 2;
    MarkierteNummer = r;
    Neuzeichnen();
    Interaktionszustand = 3;
    ElementEditorÖffnen(QString());
}

void cModell::NeueZuordnungAnlegen()
{
    cBerechnung* E = Berechnung();
    if (!E)
        return;
    if (const std::optional<short> neu = E->NeuesElement(QStringLiteral("Zuordnung"))) {
        const short a = *neu;
        NeueNummer = a;
        // The start is StartNummer. The target's kind decides whether its name is a quantity name
        // or a rate name.
        E->setZuordnungsStartgrößeN(a, StartNummer);
        E->setZuordnungsStartNameN(a, E->NameN(StartNummer));
        E->setZuordnungsZielgrößeN(a, MarkierteNummer);
        E->setZuordnungsZielartN(a, MarkierteArt);
        E->setZuordnungsZielNameN(a, MarkierteArt == 1 ? E->NameN(MarkierteNummer)
                                                       : E->ÄnderungsNameN(MarkierteNummer));
        // The mark sits half way, as for an assignment read without a position; left at 0 it
        // would sit on the start quantity and be stored there.
        E->setZuordnungRelMitteXN(a, 0.5);
        E->setZuordnungRelMitteYN(a, 0.5);
        // The model is written back only when the assignment was created. The state is reset
        // either way.
        ModellZurückschreiben();
    }
    Interaktionszustand = 0;
    Neuzeichnen();
}

void cModell::ModellZurückschreiben()
{
    // Every edit ends here, so the key poll stops with it.
    ReturnTimerSchalten(false);
    cBerechnung* E = Berechnung();
    if (!E)
        return;
    // The partial model is remembered because the reload replaces the calculation. Berechnung() is
    // fetched anew below.
    const QString T = E->AktuellesTeilModell();
    if (!E->ModellNeuSchreiben(QString())) {
        // Reloading now would bring back the stored model and lose the edit without a word:
        // the engine keeps it and shows it, and the user learns it is not stored.
        const auto& fehler = mAblaufsteuerung::Hauptfenster.FehlerAnzeigen;
        if (fehler)
            fehler(QStringLiteral("Das Modell '") + T
                   + QStringLiteral("' passt nicht mehr in die Modelle: die Änderung wird angezeigt, aber nicht gespeichert."));
        Neuzeichnen();
        return;
    }
    mModellraum::AlleModelleNeuEinlesen(true);
    if (cBerechnung* neu = Berechnung())
        neu->setAktuellesTeilModell(T);
    // One step is computed so that the shown values follow the new model.
    mAblaufsteuerung::ZeitschrittBerechnen(true);
    // A redraw is done only if the update of bars and elements did not do it.
    if (!mAblaufsteuerung::LeistenUndElementeAktualisieren())
        Neuzeichnen();
}

void cModell::ReturnTimerSchalten(bool an)
{
    ReturnTimerAn = an;
    // Keeps the flag that ReturnTimerTick checks and reports the switch through
    // ReturnTimerGeschaltet.
    ReturnTimerGeschaltet(an);
}

} // namespace Applikation
