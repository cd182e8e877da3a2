// Combined input element: the two inputs, the quantitative flags, layout and events.
#include "elements/sKombiEingabe.h"

#include "platform/Twips.h"
#include "platform/Zahlen.h"

#include <QResizeEvent>
#include <algorithm>
#include <array>

namespace Applikation {

sKombiEingabe::sKombiEingabe(Edition edition, QWidget* eltern, Elementdienste::FarbQuelle farbQuelle)
    : QWidget(eltern), edition_(edition), liste_(sEingabe::erzeugen(edition, this, farbQuelle)),
      zahl_(sEingabe::erzeugen(edition, this, farbQuelle))
{
    // Initial size of 4800 × 3600 twips; both inputs start at the origin, and Anordnen later moves
    // the number input.
    resize(Plattform::pixelAusTwips(4800), Plattform::pixelAusTwips(3600));
    liste_->move(0, 0);
    zahl_->move(0, 0);
    // Only a change of term relayouts; a number change just raises Änderung, because the number
    // input's visibility depends on the term alone.
    liste_->Änderung.verbinden([this] {
        // Laid out first, so that the number input is shown or hidden for the new term.
        Anordnen();
        Änderung(QStringLiteral("Liste"));
    });
    zahl_->Änderung.verbinden([this] { Änderung(QStringLiteral("Zahl")); });
    Aktualisieren();
}

sKombiEingabe::~sKombiEingabe() = default;

std::span<const Eigenschaft> sKombiEingabe::eigeneEigenschaften() const
{
    using S = sKombiEingabe;
    // ZahlIntervall has no getter, so it can be set by name but not read.
    static const Eigenschaft zahlIntervall{
        QStringLiteral("ZahlIntervall"), {},
        [](Element& e, const QVariant& v) { static_cast<S&>(e).setZahlIntervall(wertAus<double>(v)); }};
    static const std::array<Eigenschaft, 10> werkbank{
        zugriffEigenschaft("ListeQuantitativ", &S::ListeQuantitativ, &S::setListeQuantitativ),
        zugriffEigenschaft("Titel", &S::Titel, &S::setTitel),
        zugriffEigenschaft("WertBegriff", &S::WertBegriff, &S::setWertBegriff),
        zugriffEigenschaft<S, short, int>("WertBegriffsNummer", &S::WertBegriffsNummer, &S::setWertBegriffsNummer),
        zugriffEigenschaft("WertZahl", &S::WertZahl, &S::setWertZahl),
        zugriffEigenschaft("ListeBegriffe", &S::ListeBegriffe, &S::setListeBegriffe),
        zugriffEigenschaft("ZahlMinimum", &S::ZahlMinimum, &S::setZahlMinimum),
        zugriffEigenschaft("ZahlMaximum", &S::ZahlMaximum, &S::setZahlMaximum),
        zahlIntervall,
        zugriffEigenschaft("ZahlEinheit", &S::ZahlEinheit, &S::setZahlEinheit),
    };
    // Built once: it copies the ten workbench entries and adds the two font properties in slots 10
    // and 11.
    static const std::array<Eigenschaft, 12> bibliothek = [] {
        std::array<Eigenschaft, 12> t;
        for (std::size_t i = 0; i < werkbank.size(); ++i)
            t[i] = werkbank[i];
        t[10] = zugriffEigenschaft("Schriftgröße", &S::Schriftgröße, &S::setSchriftgröße);
        t[11] = zugriffEigenschaft("Schriftart", &S::Schriftart, &S::setSchriftart);
        return t;
    }();
    // The table is chosen on each call from the edition fixed at construction.
    if (edition_ == Edition::Bibliothek)
        return bibliothek;
    return werkbank;
}

std::span<const Methode> sKombiEingabe::eigeneMethoden() const
{
    static const std::array<Methode, 1> methoden{
        Methode{QStringLiteral("IndexGröße"),
                [](Element& e, const QVariantList&) { return QVariant::fromValue(static_cast<sKombiEingabe&>(e).IndexGröße()); }},
    };
    return methoden;
}

// --- Values --------------------------------------------------------------------------------------

QString sKombiEingabe::WertBegriff() const { return liste_->Wert(); }

void sKombiEingabe::setWertBegriff(const QString& v)
{
    liste_->setWert(v);
    Anordnen();
    EigenschaftGeändert(QStringLiteral("WertBegriff"));
}

short sKombiEingabe::WertBegriffsNummer() const { return liste_->BegriffsNummer(); }

void sKombiEingabe::setWertBegriffsNummer(int v)
{
    liste_->setBegriffsNummer(v);
    Anordnen();
    EigenschaftGeändert(QStringLiteral("WertBegriffsNummer"));
}

// Text that is not a number after trimming is handled as CDbl handles it.
double sKombiEingabe::WertZahl() const
{
    // The input holds its number as text in the locale's format.
    return Plattform::CDbl(zahl_->Wert().trimmed());
}

void sKombiEingabe::setWertZahl(double v)
{
    zahl_->setWert(Plattform::CStr(v));
    Anordnen();
    EigenschaftGeändert(QStringLiteral("WertZahl"));
}

bool sKombiEingabe::quantitativ(int j) const
{
    // j is the 1-based term number. Slot 0 and numbers outside the list count as not quantitative.
    if (j < 0 || j >= quantitativ_.size())
        return false;
    static const std::array<QString, 7> ja{
        QStringLiteral("Ja"), QStringLiteral("ja"), QStringLiteral("1"), QStringLiteral("True"),
        QStringLiteral("true"), QStringLiteral("Wahr"), QStringLiteral("wahr")};
    // Only these exact spellings count, so "JA" or " ja" give false.
    return std::find(ja.begin(), ja.end(), quantitativ_[j]) != ja.end();
}

// --- Refresh and layout --------------------------------------------------------------------------

void sKombiEingabe::Aktualisieren()
{
    // While the flag is set, nested calls to Aktualisieren and Anordnen return at once; the single
    // Anordnen at the end does the layout.
    if (imAktualisieren_)
        return;
    imAktualisieren_ = true;
    // The term and the number are saved first, because the list, limits and interval are set again
    // below, and they are written back afterwards.
    const QString begriff = liste_->Wert();
    const double zahl = WertZahl();
    const int höhe = height();
    const bool bibliothek = edition_ == Edition::Bibliothek;

    liste_->setTitel(titel_);
    liste_->setBegriffsListe(listeBegriffe_);
    // Only the library edition hands its own font to the inputs, by property name.
    if (bibliothek) {
        liste_->eigenschaftSetzen(QStringLiteral("Schriftart"), schriftart_);
        liste_->eigenschaftSetzen(QStringLiteral("Schriftgröße"), QString::number(schriftgröße_));
    }
    liste_->resize(liste_->width(), höhe);
    liste_->setEingabeTyp(3);
    liste_->setWert(begriff);

    zahl_->setTitel(QString());
    if (bibliothek) {
        zahl_->eigenschaftSetzen(QStringLiteral("Schriftart"), schriftart_);
        zahl_->eigenschaftSetzen(QStringLiteral("Schriftgröße"), QString::number(schriftgröße_));
    }
    zahl_->resize(zahl_->width(), höhe);
    zahl_->setEingabeTyp(0);
    zahl_->setEinheit(zahlEinheit_);
    zahl_->setMinimum(zahlMinimum_);
    zahl_->setMaximum(zahlMaximum_);
    zahl_->setIntervall(zahlIntervall_);
    zahl_->setWert(Plattform::CStr(zahl));

    QuantitativLesen();
    imAktualisieren_ = false;
    Anordnen();
}

void sKombiEingabe::QuantitativLesen()
{
    const int n = liste_->AnzahlBegriffe();
    // quantitativ_ gets one slot per term plus an unused slot 0. With "Ja;Nein" and 3 terms, the
    // entries are ["Ja", "Nein", ""]. Only j = 1 and 2 are filled, since the trailing empty entry
    // is excluded, and slot 3 stays empty and counts as no.
    quantitativ_ = QStringList(n + 1);
    const QStringList einträge = (listeQuantitativ_ + u';').split(u';');
    for (int j = 1; j <= n && j - 1 < einträge.size() - 1; ++j)
        quantitativ_[j] = einträge[j - 1];
}

void sKombiEingabe::Anordnen()
{
    if (imAktualisieren_)
        return;
    // The split is computed in twips. For W = 4800, the list gets 3200 twips and the number input
    // 1600 twips at x 3200.
    const double W = Plattform::twipsAusPixel(width());
    if (quantitativ(liste_->BegriffsNummer())) {
        liste_->resize(Plattform::pixelAusTwips(W / 3 * 2), liste_->height());
        zahl_->setGeometry(Plattform::pixelAusTwips(W / 3 * 2), 0, Plattform::pixelAusTwips(W / 3), zahl_->height());
        zahl_->setVisible(true);
    } else {
        // A non-quantitative term gives the list the full width, and the number input is hidden.
        liste_->resize(width(), liste_->height());
        zahl_->setVisible(false);
    }
}

std::optional<double> sKombiEingabe::MinimaleBreite()
{
    // Only the workbench edition reports minimum sizes; the library edition returns none.
    if (edition_ != Edition::Werkbank)
        return std::nullopt;
    return zahl_->minimaleBreite() + liste_->minimaleBreite();
}

std::optional<double> sKombiEingabe::MinimaleHöhe()
{
    if (edition_ != Edition::Werkbank)
        return std::nullopt;
    return liste_->minimaleHöhe();
}

void sKombiEingabe::FarbschemaAktualisieren()
{
    liste_->FarbschemaAktualisieren();
    zahl_->FarbschemaAktualisieren();
}

void sKombiEingabe::SchriftenAktualisieren()
{
    // The library edition keeps its own font and ignores the scheme's fonts.
    if (edition_ != Edition::Werkbank)
        return;
    liste_->SchriftenAktualisieren();
    zahl_->SchriftenAktualisieren();
    Aktualisieren();
}

void sKombiEingabe::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Every resize or show passes the new height to both inputs and ends in Anordnen.
    Aktualisieren();
}

void sKombiEingabe::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Aktualisieren();
}

} // namespace Applikation
