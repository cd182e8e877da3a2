// The selection panel of the model editor (the chosen item, its model, new, removed and copied
// items and models) and the data sets that the element editor edits through the table window.
#include "modeleditor/cModell.h"

#include "engine/cBerechnung.h"
#include "engine/cObjekt.h"
#include "run/mAblaufsteuerung.h"
#include "run/mModellraumAktualisieren.h"
#include "run/mObjektraumEntfernen.h"
#include "scene/mObjektraum.h"
#include "stores/mModellraum.h"
#include "stores/mTabellenRaum.h"

namespace Applikation {

namespace {
// Leer is the placeholder name for "no model" and "no data set". The model and data-set rows
// compare against it before they act, and a deleted main model is set back to it.
const QString Leer = QStringLiteral("<Leer>");
// Neu is what BezugZuordnen receives when the object row's "N" button is pressed, in place of an
// item name.
const QString Neu = QStringLiteral("<Neu>");
// Ende is appended to every removal question built here (object, light source, camera, model, data
// set), so each question closes with the same sentence.
const QString Ende = QStringLiteral(" aus dieser Komponente zu entfernen. Sind Sie ganz sicher?");
} // namespace

// --- Object row ---------------------------------------------------------------------------------

void cModell::AuswahlObjektGeändert(const QString& Wert)
{
    // Any non-zero interaction state blocks the change. The chooser's stored value goes back to
    // BOname and is shown again, so the list keeps naming the item actually referenced.
    if (Interaktionszustand != 0) {
        // A choice while a frame or the short input is open snaps back.
        auswahlObjekt_ = BOname;
        AuswahlWerteZeigen();
        return;
    }
    // The chosen text becomes the reference only when no interaction is open. Layout runs before
    // the redraw, so the controls are placed for the new item before painting.
    BezugZuordnen(Wert);
    SteuerelementeAnordnen();
    Neuzeichnen();
}

void cModell::ObjektSchalterGedrückt(const QString& C)
{
    // Pending editor input is committed first, whichever button was pressed, so a half-typed value
    // is not lost when the object row acts.
    EingabeÜbernehmen();
    if (C == QStringLiteral("N")) {
        BezugZuordnen(Neu);
        SteuerelementeAnordnen();
        Neuzeichnen();
    } else if (C == QStringLiteral("B")) {
        // ObOK, LiOK and KaOK are tried in that order, so at most one frame opens for the current
        // item. If none holds, nothing happens.
        if (ObOK())
            ObjektFrameÖffnen(false);
        else if (LiOK())
            LichtquelleFrameÖffnen(false);
        else if (KaOK())
            KameraFrameÖffnen(false);
    } else if (C == QStringLiteral("K")) {
        if (ObOK()) {
            // The short input is switched to type 1 before opening. It proposes a name derived
            // from BOname by ObjektNameErzeugen.
            KurzeingabeEingabe.EingabeTyp = 1;
            KurzeingabeÖffnen(QStringLiteral("Objekt kopieren"), QStringLiteral("Objektname"),
                              mObjektraum::ObjektNameErzeugen(BOname));
        } else if (LiOK() || KaOK()) {
            // A light source or camera is copied at once, under its new number.
            KurzeingabeÜberschrift = QStringLiteral("Objekt kopieren");
            // The button handler is called directly with "Übernehmen", so no dialog appears. The
            // heading set just before is the one that handler sees.
            KurzeingabeSchalterGewählt(QStringLiteral("Übernehmen"));
        }
    } else if (C == QStringLiteral("L")) {
        // Light sources follow the objects in the combined numbering, and cameras follow both.
        // With 3 objects and 2 light sources, BO 4 is light source 1 (4 − 3) and BO 6 is camera 1
        // (6 − 3 − 2).
        const int o = mObjektraum::AnzahlObjekte(), l = mObjektraum::AnzahlLichtquellen();
        QString frage;
        if (ObOK())
            frage = QStringLiteral("Sie sind dabei, das Objekt '") + mObjektraum::Objekt(BO)->ObjektName
                + QStringLiteral("'") + Ende;
        else if (LiOK())
            frage = QStringLiteral("Sie sind dabei, die Lichtquelle ") + QString::number(BO - o) + Ende;
        else if (KaOK())
            frage = QStringLiteral("Sie sind dabei, die Kamera ") + QString::number(BO - o - l) + Ende;
        else
            return;
        // Only answer 2 from FrageStellen leads to removal; any other answer returns with nothing
        // changed.
        if (FrageStellen(frage) != 2)
            return;
        // The panel is refilled before the reference is cleared, so BezugZuordnen works on a list
        // that no longer holds the removed item.
        mObjektraum::ObjektEntfernen(BO);
        // The element finds its item again by name, as every element does after the layout.
        AuswahlPanelBestücken();
        BezugZuordnen(QString());
        SteuerelementeAnordnen();
        Neuzeichnen();
    }
}

void cModell::LeisteNeuGewählt(const QString& C)
{
    EingabeÜbernehmen();
    // Each of the three labels opens its frame with true; any other label does nothing beyond the
    // commit above.
    if (C == QStringLiteral("Objekt"))
        ObjektFrameÖffnen(true);
    else if (C == QStringLiteral("Lichtquelle"))
        LichtquelleFrameÖffnen(true);
    else if (C == QStringLiteral("Kamera"))
        KameraFrameÖffnen(true);
}

// --- Model row ------------------------------------------------------------------------------------

void cModell::AuswahlModellGeändert(const QString& Wert)
{
    // Without an engine the row does nothing at all, not even the snap-back below.
    cBerechnung* E = Berechnung();
    if (!E)
        return;
    // As in the object row, an open interaction restores the chooser to the engine's current main
    // model name instead of applying the choice.
    if (Interaktionszustand != 0) {
        auswahlModell_ = E->HauptModellName();
        AuswahlWerteZeigen();
        return;
    }
    // auswahlModell_ is read back from the engine rather than taken from Wert, so the chooser
    // shows the name the engine actually kept.
    E->setHauptModellName(Wert);
    auswahlModell_ = E->HauptModellName();
    mModellraum::AlleModelleAktualisieren();
    SteuerelementeAnordnen();
    Neuzeichnen();
}

void cModell::ModellSchalterGedrückt(const QString& C)
{
    EingabeÜbernehmen();
    cBerechnung* E = Berechnung();
    if (!E)
        return;
    const QString M = E->HauptModellName();
    // mitModell is false for an empty name or Leer. Copy and delete require it, while "N" works
    // without a model.
    const bool mitModell = !M.isEmpty() && M != Leer;
    if (C == QStringLiteral("N")) {
        KurzeingabeEingabe.EingabeTyp = 1;
        // The new model's proposed name is a free name built from "Modell". A copy's proposed name
        // is built from M instead.
        KurzeingabeÖffnen(QStringLiteral("Neues Modell erzeugen"), QStringLiteral("Modellname"),
                          mModellraum::FreierModellName(QStringLiteral("Modell")));
    } else if (C == QStringLiteral("K") && mitModell) {
        KurzeingabeEingabe.EingabeTyp = 1;
        KurzeingabeÖffnen(QStringLiteral("Modell kopieren"), QStringLiteral("Modellname"),
                          mModellraum::FreierModellName(M));
    } else if (C == QStringLiteral("L") && mitModell) {
        if (FrageStellen(QStringLiteral("Sie sind dabei, das Modell '") + M + QStringLiteral("'") + Ende)
            != 2)
            return;
        // After deletion, the main window layout runs if its callback is set. Then the main model
        // becomes Leer, the reference is cleared, the layout and redraw follow, and
        // AblaufInitialisieren runs last.
        mModellraum::ModellLöschen(M);
        if (mAblaufsteuerung::Hauptfenster.ElementeAnordnen)
            mAblaufsteuerung::Hauptfenster.ElementeAnordnen();
        // The layout may have rebuilt the scene: the engine is asked for again.
        if (cBerechnung* jetzt = Berechnung())
            jetzt->setHauptModellName(Leer);
        BezugZuordnen(QString());
        SteuerelementeAnordnen();
        Neuzeichnen();
        mAblaufsteuerung::AblaufInitialisieren();
    }
}

// --- Data sets ------------------------------------------------------------------------------------

void cModell::DatensatzSchalterGedrückt(const QString& C)
{
    // Input 18 is the element editor's data-set chooser; all three buttons act on its value.
    EditorEingabe& D = Eingabe(18);
    if (C == QStringLiteral("N")) {
        EingabeÜbernehmen();
        // The current choice is kept so that DatensatzVerworfen can restore it if the window for
        // the new set is discarded.
        VorherigerDatensatz = D.Wert();
        const QString N = mTabellenRaum::FreierTabellenName(QStringLiteral("Tabelle"));
        // The set is created with a free name and a first row "Zeile" holding "0;0". If either
        // step fails, the handler returns before the chooser is touched.
        if (N.isEmpty() || !mTabellenRaum::TabellenZeileHinzufügen(N, QStringLiteral("Zeile"), QStringLiteral("0;0")))
            return;
        // The list is refreshed before the value is set, so the new name is one of the terms that
        // Wert() of this chooser input accepts.
        D.setBegriffsListe(mTabellenRaum::ListeTabellen());
        D.setWert(N);
        // DatensatzNeu tells DatensatzVerworfen that the window belongs to a set created here.
        DatensatzNeu = true;
        EditorZeigen();
        // The return timer is off while the window is open. DatensatzÜbernommen and
        // DatensatzVerworfen both switch it back on.
        ReturnTimerSchalten(false);
        DatensatzFensterÖffnen(N);
    } else if (C == QStringLiteral("Ä")) {
        // An empty choice or Leer opens no window.
        const QString N = D.Wert();
        if (N.isEmpty() || N == Leer)
            return;
        EingabeÜbernehmen();
        DatensatzNeu = false;
        ReturnTimerSchalten(false);
        DatensatzFensterÖffnen(N);
    } else if (C == QStringLiteral("L")) {
        EingabeÜbernehmen();
        const QString N = D.Wert();
        if (N.isEmpty() || N == Leer)
            return;
        if (FrageStellen(QStringLiteral("Sie sind dabei, den Datensatz '") + N + QStringLiteral("'") + Ende)
            != 2)
            return;
        // After the table is deleted, the chooser gets the new list and every model is refreshed
        // through AlleModelleAktualisieren.
        mTabellenRaum::TabelleLöschen(N);
        D.setBegriffsListe(mTabellenRaum::ListeTabellen());
        EditorZeigen();
        mModellraum::AlleModelleAktualisieren();
    }
}

void cModell::DatensatzÜbernommen(const QString& Name)
{
    // The window replaced the data set it opened (kept by the window's opener, whatever the
    // chooser shows now) by its rows under this name.
    ReturnTimerSchalten(true);
    // The list is refreshed before Name is set, so Name is among the chooser's terms when Wert()
    // reads it.
    EditorEingabe& D = Eingabe(18);
    D.setBegriffsListe(mTabellenRaum::ListeTabellen());
    D.setWert(Name);
    EditorZeigen();
}

void cModell::DatensatzVerworfen()
{
    ReturnTimerSchalten(true);
    // For an existing set, only the timer changes. A set created by "N" also brings back the
    // earlier choice.
    if (!DatensatzNeu)
        return;
    // The opener removed the data set it had created for the window.
    EditorEingabe& D = Eingabe(18);
    // Here the value is set before the list. Wert() matches the value against the list only when
    // it is read, so this order gives the same result.
    D.setWert(VorherigerDatensatz);
    D.setBegriffsListe(mTabellenRaum::ListeTabellen());
    EditorZeigen();
    mModellraum::AlleModelleAktualisieren();
}

} // namespace Applikation
