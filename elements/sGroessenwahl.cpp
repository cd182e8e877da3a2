// The quantity chooser: layout, component list from the keys, property bag.
#include "elements/sGroessenwahl.h"

#include "elements/sEingabe.h"
#include "engine/cBerechnung.h"
#include "engine/cObjekt.h"
#include "platform/Eigenschaftsbeutel.h"
#include "platform/Twips.h"
#include "scene/mObjektraum.h"

#include <array>
#include <cmath>

namespace Applikation {

namespace {
const QString vorgabeGrößen = QStringLiteral("Geschwindigkeit;Position;Ausrichtung");
const QString vorgabeTeile = QStringLiteral("Betrag;x;y;z;Richtungswinkel;Höhenwinkel");
const QString vorgabeSchlüssel = QStringLiteral("Vektor;Vektor;Vektor");
const QString vorgabeTitel = QStringLiteral("Größe");
const QString vektor = QStringLiteral("Vektor");
} // namespace

// Workbench edition: the fabric makes plain sEingabe inputs and the workbench rules apply.
sGrößenwahl::sGrößenwahl(QWidget* eltern)
    : sGrößenwahl(eltern, [](QWidget* e) { return new sEingabe(e); }, true)
{
}

sGrößenwahl::sGrößenwahl(QWidget* eltern, const EingabeFabrik& fabrik, bool werkbank)
    : QWidget(eltern), werkbank_(werkbank)
{
    // Both inputs come from the fabric with this widget as their parent, so each edition decides
    // the kind of input.
    größe_ = fabrik(this);
    teil_ = fabrik(this);
    größe_->setEingabeTyp(3);
    teil_->setEingabeTyp(3);
    // Änderung takes a QString&, so the text has to be a named local: a temporary cannot bind to a
    // non-const reference.
    größe_->Änderung.verbinden([this] {
        TeileBestücken();
        QString wo = QStringLiteral("Größe");
        Änderung(wo);
    });
    teil_->Änderung.verbinden([this] {
        QString wo = QStringLiteral("Teil");
        Änderung(wo);
    });
    // The initial setup of a new control.
    if (werkbank_) {
        // In the workbench each input's forward and backward targets are the other input, so Tab
        // cycles inside the pair until TabZieleSetzen links it to its neighbours.
        größe_->TabZieleSetzen(teil_, teil_);
        teil_->TabZieleSetzen(größe_, größe_);
    }
    Bezugsobjekt = 1;
    teilAnzeigen_ = 1;
    listeGrößen_ = vorgabeGrößen;
    listeTeile_ = vorgabeTeile;
    listeSchlüssel_ = vorgabeSchlüssel;
    größe_->setTitel(vorgabeTitel);
    größe_->setBegriffsListe(listeGrößen_);
    // The keys are not split yet, so schlüssel_ is still empty here and the component list becomes
    // "<Leer>" until the next TeileBestücken.
    TeileBestücken();
    SchlüsselZerlegen();
    // Initial size of 3000 × 300 twips; Anordnen then raises the height to the workbench minimum
    // of 150 twips only when it is smaller.
    resize(Plattform::pixelAusTwips(3000), Plattform::pixelAusTwips(300));
    Anordnen();
}

sGrößenwahl::~sGrößenwahl() = default;

void sGrößenwahl::geändert(const char* name) { EigenschaftGeändert(QString::fromUtf8(name)); }

// --- Properties ---------------------------------------------------------------------------------

void sGrößenwahl::setTeilAnzeigen(const QString& v)
{
    // The count is stored as given; BreitenAnpassen shows the component input only when it is
    // non-zero.
    teilAnzeigen_ = wertAus<int>(v);
    BreitenAnpassen();
    geändert("TeilAnzeigen");
}

QString sGrößenwahl::Titel() const { return größe_->Titel(); }

void sGrößenwahl::setTitel(const QString& v)
{
    größe_->setTitel(v);
    BreitenAnpassen();
    geändert("Titel");
}

QString sGrößenwahl::WertGröße() const { return größe_->Wert(); }

void sGrößenwahl::setWertGröße(const QString& v)
{
    größe_->setWert(v);
    BreitenAnpassen();
    // A new value can change the chosen quantity's position, so the component list is refilled to
    // match its key.
    TeileBestücken();
    geändert("WertGröße");
}

QString sGrößenwahl::WertTeil() const { return teil_->Wert(); }

void sGrößenwahl::setWertTeil(const QString& v)
{
    teil_->setWert(v);
    BreitenAnpassen();
    TeileBestücken();
    geändert("WertTeil");
}

void sGrößenwahl::setListeGrößen(const QString& v)
{
    listeGrößen_ = v;
    größe_->setBegriffsListe(v);
    TeileBestücken();
    Anordnen();
    geändert("ListeGrößen");
}

void sGrößenwahl::setListeTeile(const QString& v)
{
    listeTeile_ = v;
    TeileBestücken();
    Anordnen();
    geändert("ListeTeile");
}

void sGrößenwahl::setListeSchlüssel(const QString& v)
{
    listeSchlüssel_ = v;
    // Split first, so that TeileBestücken and the layout (through vektorVorhanden_) both use the
    // new keys.
    SchlüsselZerlegen();
    TeileBestücken();
    Anordnen();
    geändert("ListeSchlüssel");
}

std::optional<double> sGrößenwahl::MinimaleBreite()
{
    // Both inputs sit side by side, so their minimum widths add up; this holds even while the
    // component input is hidden.
    return größe_->minimaleBreite() + teil_->minimaleBreite();
}

std::optional<double> sGrößenwahl::MinimaleHöhe() { return größe_->minimaleHöhe(); }

short sGrößenwahl::IndexGröße() const { return größe_->BegriffsNummer(); }

void sGrößenwahl::TabZieleSetzen(sEingabe* Vor, sEingabe* Zurück)
{
    // Forward from the quantity goes to the component and on to Vor; backward from the component
    // goes to the quantity and on to Zurück. The outer chain therefore passes through the pair as
    // one stop.
    größe_->TabZieleSetzen(teil_, Zurück);
    teil_->TabZieleSetzen(Vor, größe_);
}

void sGrößenwahl::Bearbeiten() { größe_->Bearbeiten(); }

// --- Layout and lists ---------------------------------------------------------------------------

void sGrößenwahl::Anordnen()
{
    // Guards against re-entry: the resizes below can raise resizeEvent, which calls Anordnen
    // again.
    if (imAnordnen_)
        return;
    imAnordnen_ = true;
    if (werkbank_ && Plattform::twipsAusPixel(height()) < 150.0)
        resize(width(), Plattform::pixelAusTwips(150));
    SchriftÜbergeben();
    // Heights and widths are kept at 1 pixel or more, so no input gets an empty geometry.
    const int h = std::max(1, height());
    größe_->setGeometry(größe_->x(), 0, std::max(1, größe_->width()), h);
    größe_->setEingabeTyp(3);
    // Only the quantity input carries a title.
    teil_->setTitel(QString());
    teil_->setGeometry(teil_->x(), 0, std::max(1, teil_->width()), h);
    teil_->setEingabeTyp(3);
    BreitenAnpassen();
    imAnordnen_ = false;
}

void sGrößenwahl::BreitenAnpassen()
{
    const int W = width();
    // The component input is shown when any key is "Vektor" and TeilAnzeigen is non-zero, whatever
    // quantity is chosen.
    if (vektorVorhanden_ && teilAnzeigen_ != 0) {
        // The quantity input takes three fifths of the width, rounded. For example, W = 500 gives
        // links = 300 and a component input of 200 pixels at x 300; W = 7 gives 4.2 → 4 and 3.
        const int links = static_cast<int>(std::lround(3.0 * W / 5.0));
        größe_->setGeometry(größe_->x(), größe_->y(), std::max(1, links), größe_->height());
        teil_->setGeometry(links, teil_->y(), std::max(1, W - links), teil_->height());
        teil_->show();
    } else {
        größe_->setGeometry(größe_->x(), größe_->y(), std::max(1, W), größe_->height());
        teil_->hide();
    }
}

void sGrößenwahl::SchlüsselZerlegen()
{
    // With the ";" appended, the split always ends in one empty piece, which removeLast drops:
    // "Vektor;Skalar" gives ["Vektor", "Skalar"]. An empty list returns early, keeping the
    // previous keys but with vektorVorhanden_ false.
    const QString S = listeSchlüssel_ + u';';
    vektorVorhanden_ = false;
    if (S == QStringLiteral(";"))
        return;
    schlüssel_.clear();
    QStringList teile = S.split(u';');
    teile.removeLast(); // after the final ";"
    for (const QString& s : teile) {
        schlüssel_.append(s);
        if (s == vektor)
            vektorVorhanden_ = true;
    }
}

void sGrößenwahl::TeileBestücken()
{
    // n is the 1-based position of the chosen quantity, matched to key n−1. With the keys
    // ["Vektor", "Skalar"], n = 1 gives ListeTeile, n = 2 gives "Wert", and n = 0 or 3 gives
    // "<Leer>".
    const int n = größe_->BegriffsNummer();
    if (n < 1 || n > schlüssel_.size())
        teil_->setBegriffsListe(QStringLiteral("<Leer>"));
    else if (schlüssel_[n - 1] == vektor)
        teil_->setBegriffsListe(listeTeile_);
    else
        teil_->setBegriffsListe(QStringLiteral("Wert"));
}

void sGrößenwahl::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Anordnen();
}

void sGrößenwahl::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Anordnen();
}

// --- Element interface ----------------------------------------------------------------------------

void sGrößenwahl::FarbschemaAktualisieren()
{
    größe_->FarbschemaAktualisieren();
    teil_->FarbschemaAktualisieren();
}

void sGrößenwahl::SchriftenAktualisieren()
{
    größe_->SchriftenAktualisieren();
    teil_->SchriftenAktualisieren();
    // New fonts change the inputs' sizes, so the pair is laid out again.
    Anordnen();
}

void sGrößenwahl::AnzeigeAktualisieren()
{
    TeileBestücken();
    Anordnen();
}

void sGrößenwahl::LeistenBestücken()
{
    // Only an existing scene object has a model to list.
    cObjekt* o = Bezugsobjekt >= 1 && Bezugsobjekt <= mObjektraum::AnzahlObjekte() ? mObjektraum::Objekt(Bezugsobjekt)
                                                                                     : nullptr;
    // Without a scene object at that number, the lists stay as they are.
    if (!o)
        return;
    cBerechnung& E = o->Berechnung;
    listeGrößen_ = E.ListeNamen(-1, -1);
    listeTeile_ = E.ListeTeile();
    // The keys are not split again: the component list follows the keys split last.
    listeSchlüssel_ = E.ListeSchlüssel(-1, -1);
    größe_->setBegriffsListe(listeGrößen_);
    TeileBestücken();
    Anordnen();
}

// --- Property bag -----------------------------------------------------------------------------------

void sGrößenwahl::ReadProperties(const Plattform::Eigenschaftsbeutel& b)
{
    // The defaults match those in WriteProperties, so a bag written there reads back to the same
    // state.
    SchriftGröße = static_cast<short>(b.lesen(QStringLiteral("SchriftGröße"), 7).toInt());
    SchriftArt = b.lesen(QStringLiteral("SchriftArt"), QStringLiteral("Arial")).toString();
    listeGrößen_ = b.lesen(QStringLiteral("ListeGrößen"), vorgabeGrößen).toString();
    listeTeile_ = b.lesen(QStringLiteral("ListeTeile"), vorgabeTeile).toString();
    listeSchlüssel_ = b.lesen(QStringLiteral("ListeSchlüssel"), vorgabeSchlüssel).toString();
    // TeilAnzeigen is stored without a layout of its own; the Anordnen at the end places the
    // inputs.
    teilAnzeigen_ = wertAus<int>(b.lesen(QStringLiteral("TeilAnzeigen"), 1));
    größe_->setTitel(b.lesen(QStringLiteral("Titel"), vorgabeTitel).toString());
    größe_->setBegriffsListe(listeGrößen_);
    // The same order as in the constructor: the component list is built from the keys split
    // before, and only then are the new keys split.
    TeileBestücken();
    SchlüsselZerlegen();
    Anordnen();
}

void sGrößenwahl::WriteProperties(Plattform::Eigenschaftsbeutel& b) const
{
    b.schreiben(QStringLiteral("SchriftGröße"), SchriftGröße, 7);
    b.schreiben(QStringLiteral("SchriftArt"), SchriftArt, QStringLiteral("Arial"));
    b.schreiben(QStringLiteral("ListeGrößen"), listeGrößen_, vorgabeGrößen);
    b.schreiben(QStringLiteral("ListeTeile"), listeTeile_, vorgabeTeile);
    b.schreiben(QStringLiteral("ListeSchlüssel"), listeSchlüssel_, vorgabeSchlüssel);
    // Written as text, like the property, with "1" as its default.
    b.schreiben(QStringLiteral("TeilAnzeigen"), TeilAnzeigen(), QStringLiteral("1"));
    b.schreiben(QStringLiteral("Titel"), größe_->Titel(), vorgabeTitel);
}

// --- Access by name -------------------------------------------------------------------------------

std::span<const Eigenschaft> sGrößenwahl::eigeneEigenschaften() const
{
    using S = sGrößenwahl;
    // The table is built once and shared by every instance; Bezugsobjekt is reached as a plain
    // field, and the others go through their getters and setters.
    static const std::array<Eigenschaft, 8> tabelle{
        feldEigenschaft("Bezugsobjekt", &S::Bezugsobjekt),
        zugriffEigenschaft("TeilAnzeigen", &S::TeilAnzeigen, &S::setTeilAnzeigen),
        zugriffEigenschaft("Titel", &S::Titel, &S::setTitel),
        zugriffEigenschaft("WertGröße", &S::WertGröße, &S::setWertGröße),
        zugriffEigenschaft("WertTeil", &S::WertTeil, &S::setWertTeil),
        zugriffEigenschaft("ListeGrößen", &S::ListeGrößen, &S::setListeGrößen),
        zugriffEigenschaft("ListeTeile", &S::ListeTeile, &S::setListeTeile),
        zugriffEigenschaft("ListeSchlüssel", &S::ListeSchlüssel, &S::setListeSchlüssel),
    };
    return tabelle;
}

std::span<const Methode> sGrößenwahl::eigeneMethoden() const
{
    using S = sGrößenwahl;
    // Callable by name: IndexGröße returns the position, and Bearbeiten returns an empty QVariant.
    static const std::array<Methode, 2> tabelle{
        Methode{QStringLiteral("IndexGröße"),
                [](Element& e, const QVariantList&) { return QVariant(static_cast<S&>(e).IndexGröße()); }},
        Methode{QStringLiteral("Bearbeiten"),
                [](Element& e, const QVariantList&) {
                    static_cast<S&>(e).Bearbeiten();
                    return QVariant();
                }},
    };
    return tabelle;
}

} // namespace Applikation
