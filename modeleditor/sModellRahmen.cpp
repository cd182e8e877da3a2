// The model editor element's frames as widgets: the element editor and the short input show the
// values that cModell keeps for them, and hand every change of an input back; the key poll's
// timer; the screen pointer.
#include "modeleditor/sModell.h"

#include "elements/Elementdienste.h"
#include "elements/sEingabe.h"
#include "elements/sLeiste.h"
#include "elements/sSchalter.h"
#include "platform/Zeiger.h"
#include "platform/Twips.h"
#include "stores/mDefinitionen.h"

#include <QLabel>
#include <QTimer>

namespace Applikation {

namespace {

// Converts twips, the unit cModell keeps positions in, to screen pixels.
int px(double twips) { return Plattform::pixelAusTwips(twips); }

} // namespace

// An input's settings and value as the frame keeps them. An input given both a step and a
// multiplier steps by the multiplier, since each setter resets the other.
void EditorEingabeZeigen(sEingabe& w, const cModell::EditorEingabe& e)
{
    w.setTitel(e.Titel);
    w.setEingabeTyp(e.EingabeTyp);
    // Each optional setting is applied only if present; an absent one leaves the widget's earlier
    // setting in place.
    if (e.Intervall)
        w.setIntervall(*e.Intervall);
    if (e.Multiplikator)
        w.setMultiplikator(*e.Multiplikator);
    if (e.Minimum)
        w.setMinimum(*e.Minimum);
    if (e.Maximum)
        w.setMaximum(*e.Maximum);
    if (e.Nachkommastellen)
        w.setNachkommastellen(*e.Nachkommastellen);
    if (e.Einheit)
        w.setEinheit(*e.Einheit);
    if (e.EingabeTyp == 3)
        w.setBegriffsListe(e.BegriffsListe());
    // The value comes last, once the range, decimals and term list it must fit are in place.
    w.setWert(e.Wert());
}

void sModell::RahmenAnlegen()
{
    editierFrame_ = new QWidget(this);
    editierFrame_->setAutoFillBackground(true);
    editierFrame_->hide();
    überschrift_ = new QLabel(editierFrame_);
    // The array is filled from index 1, so felder_[0] stays null; this matches cModell's one-based
    // Eingabe numbering.
    for (int i = 1; i <= AnzahlEingaben; ++i) {
        sEingabe* w = new sEingabe(editierFrame_);
        felder_[static_cast<size_t>(i)] = w;
        w->Änderung.verbinden([this, i, w] {
            // While a frame writes values into its inputs, their change signals must not be
            // written back into cModell.
            if (zeigtRahmen_)
                return;
            Eingabe(i).setWert(w->Wert());
            // A change to input 5, 16, 17 or 19 rebuilds the editor's layout.
            if (i == 5 || i == 16 || i == 17 || i == 19)
                ElementEditorAnpassen();
        });
        w->ReturnGedrückt.verbinden([this] { ReturnAusEingabe(); });
    }
    tabelleNeu_ = new sSchalter(editierFrame_);
    tabelleLöschen_ = new sSchalter(editierFrame_);
    tabelleÄndern_ = new sSchalter(editierFrame_);
    tabelleNeu_->setBeschriftung(QStringLiteral("N"));
    tabelleLöschen_->setBeschriftung(QStringLiteral("L"));
    tabelleÄndern_->setBeschriftung(QStringLiteral("Ä"));
    schalter_ = new sLeiste(editierFrame_);
    schalter_->Klick.verbinden([this](QString& c) { EditorSchalterGewählt(c); });

    kurzFrame_ = new QWidget(this);
    kurzFrame_->setAutoFillBackground(true);
    kurzFrame_->hide();
    kurzÜberschrift_ = new QLabel(kurzFrame_);
    kurzEingabe_ = new sEingabe(kurzFrame_);
    kurzEingabe_->Änderung.verbinden([this] {
        if (!zeigtRahmen_)
            KurzeingabeEingabe.setWert(kurzEingabe_->Wert());
    });
    kurzEingabe_->ReturnGedrückt.verbinden([this] { ReturnAusEingabe(); });
    kurzSchalter_ = new sLeiste(kurzFrame_);
    kurzSchalter_->setSchalterListe(QStringLiteral("Abbrechen;Übernehmen"));
    kurzSchalter_->Klick.verbinden([this](QString& c) { KurzeingabeSchalterGewählt(c); });

    for (QLabel* l : {überschrift_, kurzÜberschrift_}) {
        l->setAlignment(Qt::AlignCenter);
        l->setAttribute(Qt::WA_TranslucentBackground);
    }

    returnTimer_ = new QTimer(this);
    // Every 100 ms the key state is polled; an unset poll service yields an empty string.
    returnTimer_->setInterval(100);
    returnTimer_->callOnTimeout([this] {
        const auto& abfragen = Elementdienste::dienste.TasteAbfragen;
        ReturnTimerTick(abfragen ? abfragen() : QString());
    });
}

void sModell::MaßeMelden()
{
    EditorBreite = Plattform::twipsAusPixel(width());
    // The row height is the first input's minimum height, at least 1, kept unchanged if that input
    // does not exist yet.
    Zeilenhöhe = felder_[1] ? std::max(1.0, felder_[1]->minimaleHöhe()) : Zeilenhöhe;
    // isVisibleTo(this) counts the bars even while the element itself is hidden; a hidden bar adds
    // 0.
    LeistenHöhe = Plattform::twipsAusPixel((leisteOben_->isVisibleTo(this) ? leisteOben_->height() : 0)
                                           + (panel_->isVisibleTo(this) ? panel_->height() : 0));
    FlächenOben = Plattform::twipsAusPixel(zeichenflächeRechteck().y());
}

void sModell::EditorZeigen()
{
    if (!editierFrame_)
        return;
    // The flag is set so the change handlers ignore the values written in this function.
    zeigtRahmen_ = true;
    // B leaves 120 twips on each side of the frame width.
    const double W = EditorBreite, B = W - 240.0, H = Zeilenhöhe;
    for (int i = 1; i <= AnzahlEingaben; ++i) {
        sEingabe& w = *felder_[static_cast<size_t>(i)];
        const EditorEingabe& e = Eingabe(i);
        EditorEingabeZeigen(w, e);
        w.setGeometry(px(e.Links), px(e.Oben), std::max(1, px(e.Breite)), std::max(1, px(H)));
        w.setVisible(e.Sichtbar);
        // Tab targets are replaced only when both are given; otherwise the fixed ones from
        // SzenenTabZiele stay.
        if (e.TabVor > 0 && e.TabZurück > 0)
            w.TabZieleSetzen(felder_[static_cast<size_t>(e.TabVor)], felder_[static_cast<size_t>(e.TabZurück)]);
    }
    const double T0 = H + 240.0;
    const std::array<sSchalter*, 3> tabelle{tabelleNeu_, tabelleLöschen_, tabelleÄndern_};
    for (int k = 0; k < 3; ++k) {
        // The three table buttons take the seventh to ninth ninths of B, four rows below T0. With
        // W 5000 and B 4760, the first starts at about 3293 twips and is about 529 wide.
        tabelle[static_cast<size_t>(k)]->setGeometry(px((6 + k) * B / 9 + 120), px(T0 + 4 * H), std::max(1, px(B / 9)),
                                                     std::max(1, px(H)));
        tabelle[static_cast<size_t>(k)]->setVisible(DatensatzSchalterSichtbar);
    }
    QFont schrift(mDefinitionen::SchriftName, mDefinitionen::SchriftGröße);
    schrift.setBold(true);
    überschrift_->setFont(schrift);
    überschrift_->setText(Überschrift);
    überschrift_->adjustSize();
    überschrift_->move((px(W) - überschrift_->width()) / 2, px(165));
    schalter_->setSchalterListe(SchalterListe);
    schalter_->setGeometry(px(120), px(SchalterOben), std::max(1, px(B)), std::max(1, px(H)));
    schalter_->Anordnen();
    // The bar may have broken into several rows: the frame ends below its real height.
    if (EditorSichtbar)
        EditorHöhe = Plattform::twipsAusPixel(schalter_->y() + schalter_->height()) + 120.0;
    // The frame hangs just below the panel and upper bar, whose height MaßeMelden reported.
    editierFrame_->setGeometry(0, px(LeistenHöhe), px(W), std::max(1, px(EditorHöhe)));
    editierFrame_->setVisible(EditorSichtbar);
    if (EditorSichtbar)
        editierFrame_->raise();
    zeigtRahmen_ = false;
}

void sModell::KurzeingabeZeigen()
{
    if (!kurzFrame_)
        return;
    zeigtRahmen_ = true;
    const double W = EditorBreite, h = Zeilenhöhe;
    QFont schrift(mDefinitionen::SchriftName, mDefinitionen::SchriftGröße);
    schrift.setBold(true);
    kurzÜberschrift_->setFont(schrift);
    kurzÜberschrift_->setText(KurzeingabeÜberschrift);
    kurzÜberschrift_->adjustSize();
    kurzÜberschrift_->move((px(W) - kurzÜberschrift_->width()) / 2, px(150));
    EditorEingabeZeigen(*kurzEingabe_, KurzeingabeEingabe);
    kurzEingabe_->setGeometry(px(120), px(h + 240), std::max(1, px(W - 240)), std::max(1, px(h)));
    kurzSchalter_->setGeometry(px(120), px(2 * h + 360), std::max(1, px(W - 240)), std::max(1, px(h)));
    kurzSchalter_->Anordnen();
    // With status 0 the frame starts at the top; with status 1 it starts below the bars.
    const int oben = px(LeistenHöhe * mDefinitionen::Bearbeitungsstatus);
    // The frame ends 135 twips below the bar's real bottom, after Anordnen may have wrapped the
    // bar onto more rows.
    kurzFrame_->setGeometry(0, oben, px(W), kurzSchalter_->y() + kurzSchalter_->height() + px(135));
    kurzFrame_->setVisible(KurzeingabeSichtbar);
    if (KurzeingabeSichtbar)
        kurzFrame_->raise();
    zeigtRahmen_ = false;
}

void sModell::EingabeÜbernehmen()
{
    // Only the input that is currently being edited, if any, commits its value.
    if (sEingabe::AktiveEingabe)
        sEingabe::AktiveEingabe->Übernehmen();
}

void sModell::BildschirmZeigerSetzen(int pixelX, int pixelY)
{
    // Element-local pixels are mapped to screen coordinates before the pointer is moved.
    Plattform::ZeigerSetzen(mapToGlobal(QPoint(pixelX, pixelY)));
}

void sModell::ReturnAusEingabe()
{
    // The input's own poll took the Return that ended its edit; one press both commits the
    // value and presses the frame's default button, as the key poll would on a second press.
    if (ReturnTimerAn)
        ReturnTimerTick(QStringLiteral("\r\n"));
}

void sModell::ReturnTimerGeschaltet(bool an)
{
    // The guard covers calls made before RahmenAnlegen has created the timer.
    if (!returnTimer_)
        return;
    if (an)
        returnTimer_->start();
    else
        returnTimer_->stop();
}

} // namespace Applikation
