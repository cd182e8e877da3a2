// The model element's model-level commands: the upper bar, the one-line short input that asks
// for a name, the key polling that turns Return and Esc into its buttons, and the two refresh
// steps that every editing path ends with.
#include "elements/Elementdienste.h"
#include "library/engine/mBerechnung.h"
#include "library/modeleditor/mModell.h"
#include "library/modeleditor/sEingabe.h"
#include "library/modeleditor/sLeiste.h"
#include "library/modeleditor/sModell.h"
#include "platform/Schriften.h"
#include "platform/Twips.h"

#include <QFrame>
#include <QLabel>
#include <cmath>

namespace Quindel {

namespace {

// The same twips-to-pixel rounding as in the edit box.
int pixel(double twips)
{
    return static_cast<int>(std::lround(twips / Plattform::TwipsProPixel));
}

// The short input always has this height, about one title line, one input and one button row.
constexpr double KurzeingabeHöhe = 1215.0;

// KurzeingabeGewählt picks its action by comparing the headline with these titles, so each must
// match exactly the text that KurzeingabeÖffnen was given.
const QString NeuTitel = QStringLiteral("Neues Modell erzeugen");
const QString KopierenTitel = QStringLiteral("Teilmodell kopieren");
const QString EinbindenTitel = QStringLiteral("Teilmodell einbinden");
const QString EntfernenTitel = QStringLiteral("Teilmodell entfernen");
const QString VerschiebenTitel = QStringLiteral("Element in Teilmodell verschieben");
const QString UmwandelnTitel = QStringLiteral("Größe umwandeln");

QString farbText(const QString& wort)
{
    return mModell::Farbe(wort).name();
}

} // namespace

// ---- Refresh -------------------------------------------------------------------------------------

bool sModell::ModellÜbernehmen(bool Temporär)
{
    // The current part model is kept because reading the model again would not otherwise restore
    // it.
    cBerechnung& b = *Berechnung_;
    const QString teil = b.AktuellesTeilModell();
    // −1 asks for a temporary write, 0 for a real save; false means the write failed.
    if (!b.ModellNeuSchreiben(Temporär ? short(-1) : short(0), QString())) {
        // Reading again would bring back the old file or working copy and lose the edit, and
        // clear the record that tells the user why.
        ungesichert_ = true;
        // The edited model stays in memory and is marked as unsaved.
        b.Zeitschritt(0.0);
        Neuzeichnen();
        return false;
    }
    ungesichert_ = false;
    b.ModellNeuEinlesen();
    b.setAktuellesTeilModell(teil);
    b.Zeitschritt(0.0);
    Neuzeichnen();
    return true;
}

void sModell::ArbeitskopieSchreiben()
{
    // The unsaved flag follows the result of each working-copy write.
    ungesichert_ = !Berechnung_->ModellNeuSchreiben(-1, QString());
}

void sModell::ÄnderungenVerwerfen()
{
    // Like ModellÜbernehmen after a successful write, except that the changes are dropped before
    // reading again.
    cBerechnung& b = *Berechnung_;
    const QString teil = b.AktuellesTeilModell();
    ungesichert_ = false;
    b.ModellÄnderungenVerwerfen();
    b.ModellNeuEinlesen();
    b.setAktuellesTeilModell(teil);
    b.Zeitschritt(0.0);
    Neuzeichnen();
}

void sModell::ModellSpeichern()
{
    // A failed save changed nothing that the host would have to take over.
    if (ModellÜbernehmen(false))
        ModellÄnderung();
}

void sModell::ModellVerwerfen()
{
    // Unlike ÄnderungenVerwerfen this neither reads the model again nor redraws.
    ungesichert_ = false;
    Berechnung_->ModellÄnderungenVerwerfen();
}

// ---- Upper bar -----------------------------------------------------------------------------------

void sModell::ObereLeisteGewählt(const QString& beschriftung)
{
    // Picks the action by the button's label; unknown labels do nothing.
    cBerechnung& b = *Berechnung_;
    sEingabe& e = *kurzeingabeEingabe_;
    if (beschriftung == QStringLiteral("Struktur")) {
        z_.BaumZeigen = !z_.BaumZeigen;
        Neuzeichnen();
    } else if (beschriftung == QStringLiteral("Speichern")) {
        if (ModellÜbernehmen(false)) {
            ModellÄnderung();
            ModellÄnderung();
        }
    } else if (beschriftung == QStringLiteral("Verwerfen")) {
        ÄnderungenVerwerfen();
    } else if (beschriftung == QStringLiteral("Einbinden")) {
        e.setEingabeTyp(3);
        // Offers the chapters of the current model file as the names that can be included.
        e.setBegriffsListe(mBerechnung::KapitelListe(Pfad_, ModellDatei_));
        KurzeingabeÖffnen(EinbindenTitel, QStringLiteral("Modellname"), QString());
        z_.Interaktionszustand = 21;
    } else if (beschriftung == QStringLiteral("Ausgliedern")) {
        // Collects the models paired with the current part model; pairs are numbered from 1 to
        // AnzahlModellPaare.
        QStringList liste;
        const QString& teil = b.AktuellesTeilModell();
        for (int i = 1; i <= b.AnzahlModellPaare(); ++i)
            if (b.ModellPaarVon(i) == teil)
                liste.append(b.ModellPaarNach(i));
        // With no linked model there is nothing to remove, so no short input opens.
        if (liste.isEmpty())
            return;
        e.setEingabeTyp(3);
        // Joined with semicolons, the list format that setBegriffsListe uses elsewhere.
        e.setBegriffsListe(liste.join(u';'));
        KurzeingabeÖffnen(EntfernenTitel, QStringLiteral("Modellname"), QString());
        z_.Interaktionszustand = 21;
    } else if (beschriftung == QStringLiteral("Neu")) {
        e.setEingabeTyp(2);
        KurzeingabeÖffnen(NeuTitel, QStringLiteral("Modellname"), QStringLiteral("Neu"));
        z_.Interaktionszustand = 21;
    } else if (beschriftung == QStringLiteral("Kopieren")) {
        e.setEingabeTyp(2);
        KurzeingabeÖffnen(KopierenTitel, QStringLiteral("Modellname"), b.AktuellesTeilModell());
        ModellÄnderung();
        z_.Interaktionszustand = 21;
    } else if (beschriftung == QStringLiteral("Beschriftung")) {
        // Cycles the caption mode 1, 2, 3, 4 and back to 1; a value of 4 or more also goes to 1.
        z_.Untertitel = z_.Untertitel >= 4 ? 1 : z_.Untertitel + 1;
        Neuzeichnen();
    }
}

// ---- Short input ---------------------------------------------------------------------------------

void sModell::KurzeingabeÖffnen(const QString& Titel, const QString& Beschriftung, const QString& Wert)
{
    // Here the sizes are in pixels; B is the width less 240 twips, at least one pixel.
    const int W = width();
    const int B = std::max(1, W - pixel(240));
    kurzeingabeFeld_->resize(W, pixel(KurzeingabeHöhe));
    kurzeingabeFeld_->setAutoFillBackground(true);
    QPalette p = kurzeingabeFeld_->palette();
    p.setColor(QPalette::Window, mModell::Farbe(QStringLiteral("cc-hintergrund")));
    kurzeingabeFeld_->setPalette(p);
    kurzeingabeRahmen_->setGeometry(0, 0, W, pixel(KurzeingabeHöhe));
    kurzeingabeRahmen_->setStyleSheet(
        QStringLiteral("QFrame { border: 1px solid %1; background: transparent; }").arg(farbText(QStringLiteral("cc-rahmen1"))));
    kurzeingabeRahmenOben_->setGeometry(pixel(120), pixel(120), B, pixel(330));
    kurzeingabeRahmenOben_->setStyleSheet(QStringLiteral("QFrame { border: 2px solid %1; background-color: %2; }")
                                              .arg(farbText(QStringLiteral("cc-rahmen1")),
                                                   farbText(QStringLiteral("cc-anzeige2"))));
    kurzeingabeÜberschrift_->setGeometry(pixel(120), pixel(150), B, pixel(210));
    kurzeingabeÜberschrift_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QFont f = Plattform::schrift(QStringLiteral("Arial"), 6.75);
    f.setBold(true);
    kurzeingabeÜberschrift_->setFont(f);
    kurzeingabeÜberschrift_->setText(Titel);

    sEingabe& e = *kurzeingabeEingabe_;
    e.setGeometry(pixel(120), pixel(480), B, pixel(255));
    e.setSchriftgröße(QStringLiteral("7"));
    e.setTitel(Beschriftung);
    e.setWert(Wert);

    kurzeingabeLeiste_->setGeometry(pixel(120), pixel(840), B, kurzeingabeLeiste_->height());
    kurzeingabeLeiste_->setSchriftgröße(7);
    kurzeingabeLeiste_->setSchalterListe(QStringLiteral("Abbrechen;Übernehmen"));
    kurzeingabeLeiste_->Anordnen();

    kurzeingabeFeld_->show();
    kurzeingabeFeld_->raise();
    // Starts the poll that lets Return and Esc work as the two buttons; KurzeingabeGewählt stops
    // it again.
    kurzeingabeTimer_->starten(100);
}

void sModell::KurzeingabeGewählt(const QString& beschriftung)
{
    // Takes over the text still being typed, so the value read below is the final one.
    if (Applikation::sEingabe::AktiveEingabe)
        Applikation::sEingabe::AktiveEingabe->Übernehmen();
    kurzeingabeTimer_->anhalten();
    if (beschriftung == QStringLiteral("Abbrechen")) {
        kurzeingabeFeld_->hide();
        z_.Interaktionszustand = 0;
        Neuzeichnen();
        return;
    }
    if (beschriftung != QStringLiteral("Übernehmen"))
        return;
    cBerechnung& b = *Berechnung_;
    // The action follows from the headline that KurzeingabeÖffnen was given.
    const QString titel = kurzeingabeÜberschrift_->text();
    const QString wert = kurzeingabeEingabe_->Wert();
    const short n = static_cast<short>(z_.AuswahlNummer);
    if (titel == NeuTitel) {
        kurzeingabeFeld_->hide();
        b.ModellErzeugen(wert);
    } else if (titel == KopierenTitel) {
        kurzeingabeFeld_->hide();
        b.TeilModellKopieren(wert);
    } else if (titel == EinbindenTitel) {
        kurzeingabeFeld_->hide();
        b.TeilModellVerknüpfen(wert);
    } else if (titel == EntfernenTitel) {
        kurzeingabeFeld_->hide();
        b.ModellVerknüpfungEntfernen(wert);
    } else if (titel == VerschiebenTitel) {
        kurzeingabeFeld_->hide();
        b.GrößeTeilModellÄndern(n, static_cast<short>(z_.AuswahlArt), wert);
    } else if (titel == UmwandelnTitel) {
        kurzeingabeFeld_->hide();
        b.GrößenArtÄndern(n, wert);
    } else {
        // An unknown title leaves the short input open and the state unchanged.
        return;
    }
    z_.Interaktionszustand = 0;
    Neuzeichnen();
    ModellÄnderung();
}

void sModell::KurzeingabeTick()
{
    // The short input's keys are read only while it is open: a poll at any other time would
    // take keystrokes meant for other inputs.
    if (z_.Interaktionszustand != 21)
        return;
    const auto& abfragen = Applikation::Elementdienste::dienste.TasteAbfragen;
    const QString taste = abfragen ? abfragen() : QString();
    QString knopf;
    if (taste == QStringLiteral("\r\n"))
        knopf = QStringLiteral("Übernehmen");
    else if (taste == QStringLiteral("{Esc}"))
        knopf = QStringLiteral("Abbrechen");
    else
        return;
    if (Applikation::sEingabe::AktiveEingabe)
        Applikation::sEingabe::AktiveEingabe->Übernehmen();
    // Stopped before the button runs, so the same key cannot fire it again on the next tick.
    kurzeingabeTimer_->anhalten();
    KurzeingabeGewählt(knopf);
}

// ---- Timers --------------------------------------------------------------------------------------

void sModell::timerVerbinden()
{
    // Both timers call back into this object; set*Timer connects each replacement in the same way.
    returnTimer_->Tick.verbinden([this] { ReturnTick(); });
    kurzeingabeTimer_->Tick.verbinden([this] { KurzeingabeTick(); });
}

void sModell::setReturnTimer(std::unique_ptr<Plattform::Taktgeber> t)
{
    // A null timer is ignored and the current one stays.
    if (!t)
        return;
    // The new timer takes over the running state: it is started at 100 only if the old one was
    // running, and the old one is stopped first.
    const bool lief = returnTimer_->läuft();
    returnTimer_->anhalten();
    returnTimer_ = std::move(t);
    returnTimer_->Tick.verbinden([this] { ReturnTick(); });
    if (lief)
        returnTimer_->starten(100);
}

void sModell::setKurzeingabeTimer(std::unique_ptr<Plattform::Taktgeber> t)
{
    if (!t)
        return;
    const bool lief = kurzeingabeTimer_->läuft();
    kurzeingabeTimer_->anhalten();
    kurzeingabeTimer_ = std::move(t);
    kurzeingabeTimer_->Tick.verbinden([this] { KurzeingabeTick(); });
    if (lief)
        kurzeingabeTimer_->starten(100);
}

} // namespace Quindel
