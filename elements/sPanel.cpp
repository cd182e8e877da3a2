/*
 * Stacks the panel's buttons vertically and marks the one whose caption equals markierung_. The
 * mark is bold text, the marked colour and, in the library edition, a font one size larger.
 * Markieren, SchalterListeMitMarkierung and the script methods all end in Anordnen, which rebuilds
 * every shown button from the list. In the workbench the standard panel lists the variants plus
 * Bearbeiten and follows the current variant. Its clicks choose a variant or toggle the edit
 * status.
 */
#include "elements/sPanel.h"

#include "elements/Elementdienste.h"
#include "platform/Twips.h"
#include "stores/mDefinitionen.h"

#include <QPainter>
#include <cmath>

namespace Applikation {

namespace {
int px(double twips) { return Plattform::pixelAusTwips(twips); }
double twips(int pixel) { return Plattform::twipsAusPixel(pixel); }
const QString Bearbeiten = QStringLiteral("Bearbeiten");
} // namespace

sPanel::sPanel(Edition edition, QWidget* eltern, Elementdienste::FarbQuelle farbQuelle)
    : SchalterGruppe(edition, eltern, 1575, 855, farbQuelle)
{
    // The colour is read first, so hintergrund_ is set before the first paint.
    FarbschemaAktualisieren();
    Anordnen();
}

std::span<const Eigenschaft> sPanel::eigeneEigenschaften() const
{
    using P = sPanel;
    static const std::array<Eigenschaft, 1> werkbank{
        zugriffEigenschaft("SchalterListe", &P::SchalterListe, &P::setSchalterListe),
    };
    static const std::array<Eigenschaft, 3> bibliothek{
        zugriffEigenschaft("SchalterListe", &P::SchalterListe, &P::setSchalterListe),
        zugriffEigenschaft("Schriftgröße", &P::Schriftgröße, &P::setSchriftgröße),
        zugriffEigenschaft("Schriftart", &P::Schriftart, &P::setSchriftart),
    };
    if (edition() == Edition::Bibliothek)
        return bibliothek;
    return werkbank;
}

std::span<const Methode> sPanel::eigeneMethoden() const
{
    // A missing argument reads as an empty string.
    auto text = [](const QVariantList& a, int i) { return i < a.size() ? wertAus<QString>(a[i]) : QString(); };
    static const std::array<Methode, 2> methoden{
        Methode{QStringLiteral("Markieren"),
                [text](Element& e, const QVariantList& a) {
                    static_cast<sPanel&>(e).Markieren(text(a, 0));
                    return QVariant();
                }},
        Methode{QStringLiteral("SchalterListeMitMarkierung"),
                [text](Element& e, const QVariantList& a) {
                    static_cast<sPanel&>(e).SchalterListeMitMarkierung(text(a, 0), text(a, 1));
                    return QVariant();
                }},
    };
    return methoden;
}

void sPanel::Markieren(const QString& beschriftung)
{
    markierung_ = beschriftung;
    Anordnen();
}

void sPanel::SchalterListeMitMarkierung(const QString& liste, const QString& beschriftung)
{
    listeSetzen(liste);
    Markieren(beschriftung);
    EigenschaftGeändert(QStringLiteral("SchalterListe"));
}

void sPanel::Anordnen()
{
    beschriftungen_ = listeTeilen(SchalterListe());
    const int n = static_cast<int>(beschriftungen_.size()); // at least 1
    const double H = twips(height());
    const double W = twips(width());
    // Adding 60 to the height lets the last gap fall outside the panel. With H = 855 and 3
    // buttons, schritt = 305 and h = 245, so the buttons sit at 0, 305 and 610 and the last ends
    // at 855. std::abs keeps h positive when a step is under 60.
    const double schritt = (H + 60.0) / n;
    const double h = std::abs(schritt - 60.0);
    const bool bibliothek = edition() == Edition::Bibliothek;
    for (int i = 1; i <= AnzahlPlätze; ++i) {
        if (i > n) {
            // Unused places are hidden only if their switch already exists; none is created for
            // this.
            if (sSchalter* s = gemachterSchalter(i))
                s->hide();
            continue;
        }
        sSchalter& s = Schalter(i);
        const QString& beschriftung = beschriftungen_[i - 1];
        const bool markiert = beschriftung == markierung_;
        s.setFett(markiert);
        s.setFarbeHintergrund(markiert ? QStringLiteral("cc-markiert") : QStringLiteral("cc-schalter"));
        if (bibliothek)
            schriftGeben(s, Schriftart(), markiert ? Schriftgröße() + 1 : Schriftgröße());
        s.setGeometry(0, px((i - 1) * schritt), px(W), px(h));
        s.setBeschriftung(beschriftung);
        s.show();
    }
}

void sPanel::FarbschemaAktualisieren()
{
    SchalterGruppe::FarbschemaAktualisieren();
    hintergrund_ = farbe(QStringLiteral("cc-hintergrund"));
    update();
}

void sPanel::AnzeigeAktualisieren()
{
    if (edition() == Edition::Werkbank && StandardBereich == 1)
        Markieren(Elementdienste::dienste.AktuelleVariante());
}

void sPanel::LeistenBestücken()
{
    if (edition() != Edition::Werkbank)
        return;
    auto& d = Elementdienste::dienste;
    // Panels outside the standard area are emptied, and only when they are not empty already.
    if (StandardBereich != 1) {
        if (!SchalterListe().isEmpty())
            setSchalterListe(QString());
        return;
    }
    QString liste = Bearbeiten;
    if (d.AnzahlElementVarianten() > 0) {
        // The current variant is marked here. Without variants, Bearbeiten stands alone.
        liste = d.ListeVarianten() + u';' + Bearbeiten;
        Markieren(d.AktuelleVariante());
    }
    if (liste != SchalterListe())
        setSchalterListe(liste);
}

void sPanel::VarianteWählen(const QString& beschriftung)
{
    if (StandardBereich != 1)
        return;
    if (beschriftung == Bearbeiten)
        mDefinitionen::Bearbeitungsstatus = static_cast<short>(1 - mDefinitionen::Bearbeitungsstatus);
    else
        Elementdienste::dienste.setAktuelleVariante(beschriftung);
    // Either choice changes what is shown, so all elements are laid out again.
    Elementdienste::dienste.ElementeAnordnen();
}

void sPanel::geklickt(int k)
{
    // The variant is handled before SchalterGruppe gets the click.
    if (edition() == Edition::Werkbank)
        VarianteWählen(Schalter(k).Beschriftung());
    SchalterGruppe::geklickt(k);
}

void sPanel::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    // Only the background is filled here, with the colour read at the last colour refresh.
    maler.fillRect(rect(), hintergrund_);
}

} // namespace Applikation
