// The upper bar of the model view, the one-line short input that asks for a name or a choice
// before an action, and the key poll that lets Return and Escape press a frame's buttons.
#include "modeleditor/cModell.h"

#include "engine/cObjekt.h"
#include "run/mAblaufsteuerung.h"
#include "run/mModellraumAktualisieren.h"
#include "scene/mObjektraum.h"
#include "scene/mZeichnungsraum.h"
#include "stores/mModellraum.h"

namespace Applikation {

void cModell::LeisteObenGewählt(const QString& C)
{
    // A pending input is taken over before any button acts on the model.
    EingabeÜbernehmen();
    cBerechnung* E = Berechnung();
    // Every choice here needs the chosen object's calculation.
    if (!E)
        return;
    if (C == QStringLiteral("Struktur")) {
        BaumZeigen = !BaumZeigen;
        Neuzeichnen();
    } else if (C == QStringLiteral("Beschriftung")) {
        // The label mode cycles 1, 2, 3, 4, 1. From 4 it becomes 5 and falls back to 1.
        Untertitel = static_cast<short>(Untertitel + 1);
        if (Untertitel > 4)
            Untertitel = 1;
        Neuzeichnen();
    } else if (C == QStringLiteral("Einbinden")) {
        // Type 3 is the choice input that wahlfeld also sets. The list offers every model name.
        KurzeingabeEingabe.EingabeTyp = 3;
        KurzeingabeEingabe.setBegriffsListe(mModellraum::ModellNamenListe());
        KurzeingabeÖffnen(QStringLiteral("Teilmodell einbinden"), QStringLiteral("Modellname"), QString());
    } else if (C == QStringLiteral("Ausgliedern")) {
        // L collects the targets of all model pairs whose source is the current partial model,
        // each followed by ";".
        QString L;
        const QString T = E->AktuellesTeilModell();
        for (int n = 1; n <= E->AnzahlModellPaare(); ++n)
            if (E->ModellPaarVon(n) == T)
                L += E->ModellPaarNach(n) + u';';
        // With no linked partial model there is nothing to remove, so the short input does not
        // open.
        if (L.isEmpty())
            return;
        // Drops the final ";", so "A;B;" becomes "A;B".
        L.chop(1);
        KurzeingabeEingabe.EingabeTyp = 3;
        KurzeingabeEingabe.setBegriffsListe(L);
        KurzeingabeÖffnen(QStringLiteral("Teilmodell entfernen"), QStringLiteral("Modellname"), QString());
    }
}

void cModell::KurzeingabeÖffnen(const QString& Überschrift, const QString& Titel, const QString& Vorgabe)
{
    // State 100 is the one ReturnTimerTick routes to KurzeingabeSchalterGewählt.
    Interaktionszustand = 100;
    KurzeingabeÜberschrift = Überschrift;
    KurzeingabeEingabe.Titel = Titel;
    KurzeingabeEingabe.setWert(Vorgabe);
    KurzeingabeSichtbar = true;
    // The key poll is switched on so that Return and Escape can press this input's buttons.
    ReturnTimerSchalten(true);
    KurzeingabeZeigen();
}

bool cModell::ModellnameZulässig(const QString& V)
{
    // A model without a name is none: the object would show no model while its engine kept the
    // old one. Choice lists join names with ";", so such a name would show as two entries.
    if (V.trimmed().isEmpty())
        return false;
    // Only this case reports an error. A blank name is refused without a message.
    if (V.contains(u';')) {
        if (mAblaufsteuerung::Hauptfenster.FehlerAnzeigen)
            mAblaufsteuerung::Hauptfenster.FehlerAnzeigen(QStringLiteral("Der Modellname '") + V
                                                          + QStringLiteral("' enthält ein ';': bitte einen Namen ohne ';' wählen."));
        return false;
    }
    return true;
}

void cModell::KurzeingabeSchalterGewählt(const QString& C)
{
    EingabeÜbernehmen();
    // Nothing happens unless the chosen item is an object, a light or a camera.
    if (!ObOK() && !LiOK() && !KaOK())
        return;
    // The key poll is switched off before any branch, whichever button is handled.
    ReturnTimerSchalten(false);
    auto schließen = [this] {
        KurzeingabeSichtbar = false;
        KurzeingabeZeigen();
    };
    if (C == QStringLiteral("Abbrechen")) {
        schließen();
        Interaktionszustand = 0;
        Neuzeichnen();
        return;
    }
    // Any other caption is ignored and the input stays open.
    if (C != QStringLiteral("Übernehmen"))
        return;
    const QString T = KurzeingabeÜberschrift;
    const QString V = KurzeingabeEingabe.Wert();
    cBerechnung* E = Berechnung();

    // Copying works on the chosen item BO, whatever its kind.
    if (T == QStringLiteral("Objekt kopieren")) {
        // For an object, a name already in use keeps the input open. A light or camera copy is not
        // checked against names.
        if (mObjektraum::ObjektVorhanden(V) && ObOK())
            return;
        schließen();
        // The kind is read before the copy is made.
        const bool licht = LiOK(), kamera = KaOK();
        mObjektraum::ObjektKopieren(BO, V);
        QString name = V;
        // A copied light or camera is selected by its number, taken as the current count, the last
        // one.
        if (licht)
            name = QStringLiteral("*Lichtquelle%1*").arg(mObjektraum::AnzahlLichtquellen());
        else if (kamera)
            name = QStringLiteral("*Kamera%1*").arg(mObjektraum::AnzahlKameras());
        BezugZuordnen(name);
        SteuerelementeAnordnen();
        AuswahlPanelBestücken();
        Interaktionszustand = 0;
        Neuzeichnen();
        // Models and drawings are reloaded and the scene refreshed, since the copy adds a scene
        // item.
        mModellraum::AlleModelleNeuEinlesen(true);
        mZeichnungsraum::ZeichnungenAktualisieren();
        SzeneAuffrischen();
        return;
    }
    // The model actions below need a calculation.
    if (!E)
        return;
    const bool neuerName = T == QStringLiteral("Neues Modell erzeugen") || T == QStringLiteral("Modell kopieren");
    if (neuerName && !ModellnameZulässig(V))
        return;
    if (T == QStringLiteral("Neues Modell erzeugen")) {
        // An existing name keeps the input open for another try.
        if (mModellraum::ModellVorhanden(V))
            return;
        schließen();
        E->ModellErzeugen(V);
        E->setHauptModellName(V);
        if (mAblaufsteuerung::Hauptfenster.ElementeAnordnen)
            mAblaufsteuerung::Hauptfenster.ElementeAnordnen();
    } else if (T == QStringLiteral("Modell kopieren")) {
        const QString haupt = E->HauptModellName();
        // The copy needs a free target name and an existing main model.
        if (mModellraum::ModellVorhanden(V) || !mModellraum::ModellVorhanden(haupt))
            return;
        schließen();
        // On a failed copy the error is shown and the state reset, and the main model name stays
        // unchanged.
        if (!mModellraum::ModellKopieren(haupt, V)) {
            if (mAblaufsteuerung::Hauptfenster.FehlerAnzeigen)
                mAblaufsteuerung::Hauptfenster.FehlerAnzeigen(
                    QStringLiteral("Das Modell '") + haupt
                    + QStringLiteral("' passt nicht mehr in die Modelle: es wird nicht kopiert."));
            Interaktionszustand = 0;
            Neuzeichnen();
            return;
        }
        // The copy becomes the object's main model before all models are updated.
        E->setHauptModellName(V);
        mModellraum::AlleModelleAktualisieren();
        if (mAblaufsteuerung::Hauptfenster.ElementeAnordnen)
            mAblaufsteuerung::Hauptfenster.ElementeAnordnen();
    } else if (T == QStringLiteral("Teilmodell einbinden")) {
        schließen();
        E->TeilModellVerknüpfen(V);
    } else if (T == QStringLiteral("Teilmodell entfernen")) {
        schließen();
        E->ModellVerknüpfungEntfernen(V);
    } else if (T == QStringLiteral("Element in Teilmodell verschieben")) {
        schließen();
        // Moves the marked element of kind MarkierteArt into the partial model V.
        E->GrößeTeilModellÄndern(MarkierteNummer, MarkierteArt, V);
    } else if (T == QStringLiteral("Größe umwandeln")) {
        schließen();
        // Converts the marked quantity to the kind named V.
        E->GrößenArtÄndern(MarkierteNummer, V);
    } else {
        // An unknown heading leaves the input open and the state unchanged.
        return;
    }
    // Each model action ends the same way: rest state, redraw, and the model-change handling.
    Interaktionszustand = 0;
    Neuzeichnen();
    ModellÄnderung();
}

void cModell::ReturnTimerTick(const QString& K)
{
    if (!ReturnTimerAn)
        return;
    // The key text for Return is "\r\n" and for Escape "{Esc}". All other keys are ignored.
    const bool eingabe = K == QStringLiteral("\r\n");
    const bool abbruch = K == QStringLiteral("{Esc}");
    if (!eingabe && !abbruch)
        return;
    const short S = Interaktionszustand;
    // States 1 to 20 belong to the element editor.
    if (S >= 1 && S <= 20) {
        // Return and Escape belong to the element editor only while it is shown.
        if (!EditorSichtbar)
            return;
        // The poll is switched off before the button is pressed, so one key press acts once.
        ReturnTimerSchalten(false);
        EditorSchalterGewählt(eingabe ? QStringLiteral("Übernehmen") : QStringLiteral("Abbrechen"));
    } else if (S == 100) {
        ReturnTimerSchalten(false);
        KurzeingabeSchalterGewählt(eingabe ? QStringLiteral("Übernehmen") : QStringLiteral("Abbrechen"));
    } else if (S == 30 || S == 31 || S == 40 || S == 41 || S == 50 || S == 51) {
        ReturnTimerSchalten(false);
        SzenenRahmenTaste(eingabe);
    }
}

} // namespace Applikation
